#pragma once

#include "engine/resources/DataReader.h"

namespace foundation {

// Two values; the timers and random helpers use it as (min, max).
template <typename T>
struct Pair {
    T First{};
    T Second{};

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("First", First);
        reader.Read("Second", Second);
    }
};

}  // namespace foundation
