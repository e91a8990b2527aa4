#pragma once

#include "engine/core/Event.h"

namespace game {

// Where the boot chain and the world loader reach the player, who is not in the game yet. Each event
// stands for the calls named beside it and becomes them once the player lands; a query answers what a
// game without him is.
struct PlayerSeam {
    // PlayerBrk_Qv parked at (9999, 9999, 9999): IsActivated cleared and its controller off.
    static inline engine::Event<> OnPark;
    // PlayerBrk_Qv::IsActivated set and its controller on again.
    static inline engine::Event<> OnRelease;
    // PlayerBrk_Qv::IsActivated set and Refocus.
    static inline engine::Event<> OnPlay;
    // The player's object activated.
    static inline engine::Event<> OnActivate;

    // PlayerBrk_Qv::IsStealing: nobody steals without a player.
    static bool IsStealing() { return false; }
};

}  // namespace game
