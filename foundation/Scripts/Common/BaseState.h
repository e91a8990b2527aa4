#pragma once

namespace foundation {

template <typename T>
class StateMachine;

// A state of a StateMachine<T>. The machine makes one instance per state class on first use and keeps it,
// so a state keeps its fields between visits. Every hook is empty here; the plain base is the "no state"
// the machine starts in.
template <typename T>
class BaseState {
public:
    virtual ~BaseState() = default;

    void Init(StateMachine<T>& machine) { stateMachine = &machine; }
    // The machine's owner; null for the machine's plain initial states.
    T* Owner() const { return stateMachine ? stateMachine->Owner : nullptr; }

    virtual void OnCreated() {}
    virtual void Enter() {}
    virtual void HandleLogic() {}
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}
    virtual void Exit() {}

protected:
    StateMachine<T>* stateMachine = nullptr;
};

}  // namespace foundation
