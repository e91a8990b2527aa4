/*
 * Builds, searches and checks a state graph whose transitions refer to states and parameters by
 * name. Deserialize reads all the parts before calling Validate, so a transition may name a state
 * listed after its own. Lookups return the position of the first match, and an Animator uses those
 * positions as state indexes.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/resources/DataReader.h"

namespace engine {

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name,
                                                              AnimatorControllerParameterType type) {
    parameters.push_back({.name = std::move(name), .type = type});
    // The reference points into the vector, so a later AddParameter can invalidate it; finish with
    // it first.
    return parameters.back();
}

AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop) {
    AnimatorState state;
    // The copy has to come before the move on the next line, which leaves name without a
    // dependable value.
    state.clipName = name;
    state.name = std::move(name);
    state.length = length;
    state.loop = loop;
    states.push_back(std::move(state));
    // As with parameters, the reference is good only until the vector grows.
    return states.back();
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindStateByHash(int hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash() == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    const int named = defaultState.empty() ? 0 : FindState(defaultState);
    // An unknown default name falls back to the first state. Validate rejects such a name, so this
    // matters for controllers built in code and not validated.
    return named < 0 ? 0 : named;
}

// Stops at the first problem, because fail throws.
void AnimatorController::Validate() const {
    const auto fail = [this](const std::string& what) {
        throw std::invalid_argument("animator controller '" + name() + "': " + what);
    };
    if (!defaultState.empty() && FindState(defaultState) < 0) fail("no default state '" + defaultState + "'");
    const auto hasParameter = [this](const std::string& n) {
        for (const auto& p : parameters) {
            if (p.name == n) return true;
        }
        return false;
    };
    const auto checkTransitions = [&](const std::vector<AnimatorStateTransition>& list,
                                      const std::string& from) {
        for (const auto& t : list) {
            if (FindState(t.destinationState) < 0) {
                fail("transition from " + from + " to unknown state '" + t.destinationState + "'");
            }
            for (const auto& c : t.conditions) {
                if (!hasParameter(c.parameter)) {
                    fail("transition from " + from + " tests unknown parameter '" + c.parameter + "'");
                }
            }
        }
    };
    for (const auto& s : states) {
        // Written as a negated comparison so that NaN is rejected along with negative lengths;
        // zero is allowed.
        if (!(s.length >= 0.f)) fail("state '" + s.name + "' has a negative length");
        checkTransitions(s.transitions, "'" + s.name + "'");
    }
    checkTransitions(anyStateTransitions, "any state");
}

void AnimatorController::Deserialize(const DataReader& reader) {
    reader.Read("parameters", parameters);
    reader.Read("states", states);
    reader.Read("anyStateTransitions", anyStateTransitions);
    reader.Read("defaultState", defaultState);
    try {
        Validate();
    } catch (const std::invalid_argument& e) {
        // Rethrown as a resource error with the file in front, since Validate knows only the
        // controller's name.
        throw ResourceError(reader.file() + ": " + e.what());
    }
}

}  // namespace engine
