#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

class DataReader;

// Leaves for `destinationState` once every condition holds and, with an exit time, once the source
// state's normalised time has reached `exitTime`. Transitions are instant: no blending.
struct AnimatorStateTransition {
    std::string destinationState;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;
    bool canTransitionToSelf = false;  // any-state transitions only

    void Deserialize(const DataReader& reader);
};

}  // namespace engine
