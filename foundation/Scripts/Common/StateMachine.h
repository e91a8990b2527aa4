#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "foundation/Scripts/Common/BaseState.h"

namespace foundation {

// Drives an owner through states derived from BaseState<T>. States are keyed by their qualified type name
// (stable across compilers and runs). FrameUpdate is a throttled step that decides only every
// handleLogicInterval + 1 calls; owners that decide every frame call CurrentState's hooks themselves.
template <typename T>
class StateMachine {
public:
    std::string CurrentStateName;
    BaseState<T>* CurrentState = nullptr;
    BaseState<T>* PrevState = nullptr;
    T* Owner = nullptr;
    int handleLogicInterval = 0;
    int frameCount = 0;

    StateMachine(T* owner, int interval)
        : CurrentState(&initialCurrent),
          PrevState(&initialPrev),
          Owner(owner),
          handleLogicInterval(interval) {
        CurrentState->Enter();
    }
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    template <typename TState>
    TState& GetState() {
        static_assert(std::is_base_of_v<BaseState<T>, TState>, "a state derives from BaseState<T>");
        const std::string key(engine::QualifiedTypeName<TState>());
        auto it = states.find(key);
        if (it == states.end()) {
            auto created = std::make_unique<TState>();
            TState& state = *created;
            states.emplace(key, Entry{std::type_index(typeid(TState)), std::move(created)});
            state.Init(*this);
            state.OnCreated();
            return state;
        }
        // Two classes sharing a name would otherwise hand one class's instance out as the other.
        if (it->second.type != std::type_index(typeid(TState))) {
            throw std::logic_error("StateMachine: two state classes share the name " + key);
        }
        return static_cast<TState&>(*it->second.state);
    }

    template <typename TState>
    void ChangeState() {
        CurrentStateName = std::string(engine::QualifiedTypeName<TState>());
        BaseState<T>* old = CurrentState;
        old->Exit();
        BaseState<T>& next = GetState<TState>();
        PrevState = old;
        CurrentState = &next;
        next.Enter();
    }

    void BackToPrevState() {
        CurrentState->Exit();
        PrevState->Enter();
        CurrentState = PrevState;
    }

    void FrameUpdate() {
        CurrentState->FrameUpdate();
        if (frameCount < handleLogicInterval) {
            frameCount += 1;
        } else {
            CurrentState->HandleLogic();
            frameCount = 0;
        }
    }

    size_t StateCount() const { return states.size(); }

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<BaseState<T>> state;
    };
    BaseState<T> initialCurrent;
    BaseState<T> initialPrev;
    std::unordered_map<std::string, Entry> states;
};

}  // namespace foundation
