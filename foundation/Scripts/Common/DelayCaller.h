#pragma once

#include "engine/core/Time.h"
#include "foundation/Scripts/Common/Caller.h"

namespace foundation {

class DelayCaller : public Caller {
public:
    float timeDelay = 0.f;
    bool fixedTime = false;

    DelayCaller() = default;
    explicit DelayCaller(float delay) : timeDelay(delay) {}

    float CurrentTime() const { return fixedTime ? engine::Time::fixedTime() : engine::Time::time(); }
    void ResetNextTime() override { nextTime = CurrentTime() + timeDelay; }
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }
};

}  // namespace foundation
