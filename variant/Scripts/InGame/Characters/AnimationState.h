#pragma once

#include <cstdint>
#include <string_view>

namespace variant {

// A character's animation state; the value is what the controller's "State" parameter receives.
enum class AnimationState : int32_t {
    Locomotion = 0,
    Falling = 1,
    ClimbLadder = 2,
    Dead = 3,
    Sleeping = 4,
    Dance = 5
};

// The state's name as the animator's log line shows it; a value outside the list shows its number.
std::string_view AnimationStateName(AnimationState state);

}  // namespace variant
