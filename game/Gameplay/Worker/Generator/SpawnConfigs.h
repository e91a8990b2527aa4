#pragma once

#include "engine/resources/DataReader.h"

namespace game {

// Spawn tuning of one worker.
struct SpawnConfigs {
    float DistancePower = 1.f;
    bool UseIncome = false;
    int HighestOffset = 0;

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("DistancePower", DistancePower);
        reader.Read("UseIncome", UseIncome);
        reader.Read("HighestOffset", HighestOffset);
    }
};

}  // namespace game
