#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorStateTransition.h"

namespace engine {

class DataReader;

// A state of a controller: the clip it plays (a length in seconds, looping or not), its speed, the
// clip's events and the transitions out of it, tried in order.
struct AnimatorState {
    std::string name;
    std::string clipName;
    float length = 1.f;
    bool loop = false;
    float speed = 1.f;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorStateTransition> transitions;

    int nameHash() const;
    void Deserialize(const DataReader& reader);
};

}  // namespace engine
