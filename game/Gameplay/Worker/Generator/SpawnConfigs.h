#pragma once

#include <vector>

#include "engine/resources/DataReader.h"
#include "game/Data/Level/WorkerQualityLava.h"

namespace game {

// Spawn tuning of one worker.
struct SpawnConfigs {
    float DistancePower = 1.f;
    bool UseIncome = false;
    int HighestOffset = 0;

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("DistancePower", DistancePower);
        reader.Read("UseIncome", UseIncome);
        reader.ReadGap("HighestOffset", HighestOffset);
    }
};

// Bad-luck protection: after MaxTry failed rolls in a row the next one is granted.
struct PityTry {
    int MaxTry = 0;
    int tryCount = 0;

    template <typename Predicate>
    bool Try(Predicate&& predicate) {
        const bool hit = predicate();
        if (hit) {
            Success();
        } else {
            Fail();
        }
        return hit;
    }
    // Due: and the count starts over.
    bool CheckMax() {
        if (tryCount < MaxTry) return false;
        tryCount = 0;
        return true;
    }
    void Fail() { ++tryCount; }
    void Success() { tryCount = 0; }

    void Deserialize(const engine::DataReader& reader) { reader.ReadCount("MaxTry", MaxTry); }
};

// A pity counter watching one worker quality.
struct QualityPity {
    WorkerQualityLava Quality = WorkerQualityLava::Normal;
    PityTry Pity;

    bool Try(WorkerQualityLava quality) {
        return Pity.Try([&] { return quality == Quality; });
    }
};

// One band of the spawn grid along Z, relative to the generator, both ends inclusive. Its X offsets are
// handed out in random order, each once per pass.
struct ZoneZ {
    float Start = 0.f;
    float End = 0.f;
    std::vector<float> XPositions;
    std::vector<float> randPosXClone;

    bool InZone(float z) const { return Start <= z && z <= End; }
    float GetRandPosX();
};

}  // namespace game
