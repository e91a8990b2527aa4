#pragma once

#include "engine/resources/DataReader.h"

namespace foundation {

// One entry of a level-indexed setting.
template <typename T>
struct ThresholdConfig {
    int Level = 0;
    T Value{};

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("Level", Level);
        reader.Read("Value", Value);
    }
};

}  // namespace foundation
