#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorCullingMode.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AnimatorUpdateMode.h"
#include "engine/core/Component.h"

namespace engine {

// Runs an AnimatorController on its object: parameters by name or hash, the current state's clip time,
// transitions, and the clip's events sent to the object's components (GameObject::SendMessage) when
// playback passes them. Animators advance after the frame's routines, before LateUpdate.
class Animator : public Component {
public:
    float speed = 1.f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Nothing renders yet; a renderer system (or a test) clears this when the object is off screen.
    bool isVisible = true;
    // When false, disabling the animator puts it back to its default state and parameter values.
    bool keepAnimatorStateOnDisable = false;

    static int StringToHash(std::string_view name);

    const AnimatorControllerPtr& runtimeAnimatorController() const { return controller; }
    // Resets the parameters and enters the controller's default state.
    void SetRuntimeAnimatorController(AnimatorControllerPtr value);

    // A missing parameter or one of another type logs a warning once and is ignored.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;

    // Enters the state at once; without a normalised time a state already playing goes on unchanged.
    // An unknown state logs a warning and changes nothing. Only layer 0 (or -1) exists.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kNoTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kNoTime);
    void CrossFade(std::string_view stateName, float /*duration*/) { Play(stateName); }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, int stateHash) const;

    // Advances the clip by `deltaTime` seconds of the chosen clock (before speed). The engine calls it.
    void Advance(float deltaTime);

    static constexpr float kNoTime = -1e30f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        int hash = 0;
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    // A transition with its destination and parameters looked up once, when the controller is bound, so
    // that the per-frame test reads indexes instead of names.
    struct BoundCondition {
        int value = -1;  // index into values; -1: the controller has no such parameter
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.f;
    };
    struct BoundTransition {
        int destination = -1;  // state index; -1: no such state
        bool canTransitionToSelf = false;
        bool hasExitTime = false;
        float exitTime = 1.f;
        std::vector<BoundCondition> conditions;
    };
    // A parameter write; only a new value can change which transition holds.
    template <typename T>
    void Change(T& held, T value) {
        if (held == value) return;
        held = value;
        settled = false;
    }
    Value* FindValue(int id, AnimatorControllerParameterType type, const char* op);
    const Value* FindValue(int id, AnimatorControllerParameterType type, const char* op) const;
    void WarnOnce(int id, const char* op) const;
    void Rebind();
    void Enter(int stateIndex, float normalizedTime);
    void FireEvents(double from, double to);
    bool TryTransitions();
    bool ConditionsHold(const BoundTransition& t) const;
    BoundTransition Bind(const AnimatorStateTransition& t) const;
    void ConsumeTriggers(const BoundTransition& t);
    const AnimatorState* Current() const;

    AnimatorControllerPtr controller;
    std::vector<Value> values;
    std::vector<BoundTransition> anyStateTransitions;
    std::vector<std::vector<BoundTransition>> stateTransitions;  // by state index
    // By state index: a transition that can leave it waits on an exit time, so time alone can change
    // whether one holds.
    std::vector<char> timedFrom;
    // No transition held at the last test and nothing they read (parameters, state, time) has changed
    // since, so the next test would find none either.
    bool settled = false;
    int current = -1;
    double stateTime = 0.0;       // clip seconds since the state was entered
    double lastEventTime = -1.0;  // clip time up to which events were sent
    bool needsRebind = false;
    mutable std::vector<int> warned;
};

}  // namespace engine
