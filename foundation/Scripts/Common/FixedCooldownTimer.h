#pragma once

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/CooldownTimer.h"

namespace foundation {

class FixedCooldownTimer : public CooldownTimer {
public:
    float timeDelay = 0.f;

    FixedCooldownTimer() = default;
    explicit FixedCooldownTimer(float delay) : timeDelay(delay) {}

    void ResetNextTime() override { nextTime = CurrentTime() + timeDelay; }
    // Both set the delay used from the next re-arm.
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }

    // Designer-set in data: {"timeDelay": s, "fixedTime": b}.
    void Deserialize(const engine::DataReader& reader) {
        reader.Read("fixedTime", fixedTime);
        reader.Read("timeDelay", timeDelay);
    }
};

}  // namespace foundation
