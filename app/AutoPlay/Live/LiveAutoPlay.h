#pragma once

#include <string>

#include "app/AutoPlay/AutoPlayer.h"

namespace app::live {

// What the live game's autoplay is asked to do beyond its road.
struct Plan {
    // A long run plays this many seconds in its first world before it tries another one.
    static constexpr double kChangeWorldAfter = 360.0;

    double changeWorldAfter = kChangeWorldAfter;
    // The world (by ID) whose card the first mode menu plays, instead of the saved one. A plan that names
    // one stays in it: the world was asked for, so no world change is tried.
    std::string firstWorld;
};

// The live game's behaviours in priority order: the screens that pause the game first, then the
// dangers, the errands, the world buttons, the house, the field and, when nothing else wants the
// player, the walk between the field and the houses.
AutoPlayer::Behaviours Behaviours(const Plan& plan = {});

}  // namespace app::live
