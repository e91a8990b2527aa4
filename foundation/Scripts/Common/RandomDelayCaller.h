#pragma once

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/Caller.h"
#include "foundation/Scripts/Common/Pair.h"

namespace foundation {

// A Caller whose next moment is drawn anew at each re-arm: current time plus a random delay
// between the two bounds. Setting the bounds does not move a nextTime already stored.
class RandomDelayCaller : public Caller {
public:
    float timeDelayMin = 0.f;
    float timeDelayMax = 0.f;
    // Selects the fixed-step clock instead of the frame clock.
    bool fixedTime = false;

    RandomDelayCaller() = default;
    RandomDelayCaller(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}
    explicit RandomDelayCaller(const Pair<float>& config)
        : timeDelayMin(config.First), timeDelayMax(config.Second) {}

    // The flag is read on each call, so flipping it after a re-arm leaves nextTime holding a
    // moment from the other clock.
    float CurrentTime() const { return fixedTime ? engine::Time::fixedTime() : engine::Time::time(); }
    void ResetNextTime() override {
        nextTime = CurrentTime() + engine::Random::Range(timeDelayMin, timeDelayMax);
    }
    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void SetTime(float timeMin, float timeMax) {
        timeDelayMin = timeMin;
        timeDelayMax = timeMax;
    }
    void SetConfig(const Pair<float>& config) { SetTime(config.First, config.Second); }

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("timeDelayMin", timeDelayMin);
        reader.Read("timeDelayMax", timeDelayMax);
        reader.Read("fixedTime", fixedTime);
    }
};

}  // namespace foundation
