#pragma once

#include "engine/resources/DataReader.h"

namespace game {

// The length of one day or one night.
struct CycleConfigs {
    float TotalTime = 0.f;  // seconds

    void Deserialize(const engine::DataReader& reader) { reader.ReadSeconds("TotalTime", TotalTime); }
};

}  // namespace game
