#pragma once

#include "engine/core/Event.h"

// A value that announces every write, also one that leaves it unchanged.
template <typename T>
class EventVariableTqoQx {
public:
    T value{};
    engine::Event<T> OnChangeValue;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = newValue;
        OnChangeValue.Invoke(value);
    }
};
