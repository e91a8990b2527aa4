#pragma once

#include <functional>

namespace game {

// Where the player and the world loader reach the gameplay manager, which sets these hooks while it lives,
// so the rig and the loader build and run without it. An unset hook does nothing.
struct PlayerSeam {
    // GameplayManagerBrk_Qv::ResetPlayerParent: the player back under the manager before a scene change.
    static inline std::function<void()> resetPlayerParent;
    // GameplayManagerBrk_Qv::WaveKillPosition: the player at its own house's start point.
    static inline std::function<void()> waveKillPosition;

    static void ResetPlayerParent() {
        if (resetPlayerParent) resetPlayerParent();
    }
    // No house to go to without the manager: the player stays where it is.
    static void WaveKillPosition() {
        if (waveKillPosition) waveKillPosition();
    }
};

}  // namespace game
