#pragma once

#include <memory>

#include "engine/resources/DataReader.h"
#include "engine/resources/ScriptableObject.h"
#include "variant/Scripts/Datas/AudioConfig.h"
#include "variant/Scripts/Datas/ViewConfigs.h"

namespace variant {

// The variant's game-wide settings, held by the gameplay manager.
class GameConfigs_Qv : public engine::ScriptableObject {
public:
    int MaxWorkerLevelGap = 0;      // nothing reads it
    int TotalAdsToUnlockHouse = 0;  // videos that unlock a locked house
    std::shared_ptr<AudioConfig> Audio;
    ViewConfigs TPSConfigs;

    void Deserialize(const engine::DataReader& reader) override {
        reader.Read("MaxWorkerLevelGap", MaxWorkerLevelGap);
        reader.ReadCount("TotalAdsToUnlockHouse", TotalAdsToUnlockHouse);
        reader.Read("Audio", Audio);
        reader.Read("TPSConfigs", TPSConfigs);
    }
};

}  // namespace variant
