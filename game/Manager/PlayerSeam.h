#pragma once

#include <functional>

namespace game {

// Where the player, the boot chain and the world loader reach the gameplay manager, which is not in the
// game yet. Each hook stands for the call named beside it; the manager sets it once it lands. An unset
// hook does what a game without the manager does: nothing.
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
    // GameplayManagerBrk_Qv::IsInitialized: with no gameplay manager a loaded world is ready to play.
    static bool GameplayInitialized() { return true; }
};

}  // namespace game
