/*
 * Sets the inherited nextTime to the current clock reading plus a freshly drawn delay. The bounds
 * come from a constructor, a setter or data. Changing them leaves nextTime alone, so new bounds
 * count from the next re-arm.
 */
#pragma once

#include "engine/core/Random.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/CooldownTimer.h"
#include "foundation/Scripts/Common/Pair.h"

namespace foundation {

// Re-arms after a uniform random delay in [min, max], both ends included.
class RandomCooldownTimer : public CooldownTimer {
public:
    float timeDelayMin = 0.f;
    float timeDelayMax = 0.f;

    RandomCooldownTimer() = default;
    explicit RandomCooldownTimer(const Pair<float>& config)
        : timeDelayMin(config.First), timeDelayMax(config.Second) {}
    RandomCooldownTimer(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}

    void ResetNextTime() override {
        // With bounds 2 and 5 at time 10, nextTime lands between 12 and 15; equal bounds give a
        // fixed delay.
        nextTime = CurrentTime() + engine::Random::Range(timeDelayMin, timeDelayMax);
    }
    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void SetTime(float timeMin, float timeMax) {
        timeDelayMin = timeMin;
        timeDelayMax = timeMax;
    }
    // First is taken as the minimum and Second as the maximum.
    void SetConfig(const Pair<float>& config) { SetTime(config.First, config.Second); }

    void Deserialize(const engine::DataReader& reader) {
        reader.Read("fixedTime", fixedTime);
        reader.Read("timeDelayMin", timeDelayMin);
        reader.Read("timeDelayMax", timeDelayMax);
    }
};

}  // namespace foundation
