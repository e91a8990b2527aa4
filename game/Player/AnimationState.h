#pragma once

#include <cstdint>

namespace game {

// A character's animation state; the value is what the controller's "State" parameter receives.
enum class AnimationState : int32_t {
    Locomotion = 0,
    Falling = 1,
    ClimbLadder = 2,
    Dead = 3,
    Sleeping = 4,
    Dance = 5
};

}  // namespace game
