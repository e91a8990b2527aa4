#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/resources/ScriptableObject.h"

namespace engine {

// A state graph an Animator runs: parameters, states and transitions. Content form (JSON):
//   {"defaultState": "Idle",
//    "parameters": [{"name": "MoveSpeed", "type": "float"}, {"name": "Jump", "type": "trigger"}],
//    "states": [{"name": "Idle", "length": 1, "loop": true,
//                "events": [{"time": 0.4, "function": "PatchEvent", "argument": "Action"}],
//                "transitions": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]}]}],
//    "anyStateTransitions": [...]}
// The first state is the default when none is named. Bad references fail loading with the field named.
class AnimatorController : public ScriptableObject {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::string defaultState;

    AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, float length, bool loop = false);

    // -1 when absent; by name or by StringToHash of the name.
    int FindState(std::string_view name) const;
    int FindStateByHash(int hash) const;
    int DefaultStateIndex() const;

    // Throws std::invalid_argument naming what is wrong (unknown state or parameter, bad length).
    void Validate() const;

    void Deserialize(const DataReader& reader) override;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
