/*
 * Maps an animation state to fixed text through a switch. The returned views point at string
 * literals, so a caller may keep one without copying or owning it.
 */
#include "variant/Scripts/InGame/Characters/AnimationState.h"

namespace variant {

std::string_view AnimationStateName(AnimationState state) {
    switch (state) {
        case AnimationState::Locomotion:
            return "Locomotion";
        case AnimationState::Falling:
            return "Falling";
        case AnimationState::ClimbLadder:
            return "ClimbLadder";
        case AnimationState::Dead:
            return "Dead";
        case AnimationState::Sleeping:
            return "Sleeping";
        case AnimationState::Dance:
            return "Dance";
    }
    return "?";
}

}  // namespace variant
