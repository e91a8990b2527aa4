/*
 * Gives Caller a period counted from each successful Call, so a late poll pushes the schedule back
 * and missed periods are not made up.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/Caller.h"

namespace foundation {

class DelayCaller : public Caller {
public:
    float timeDelay = 0.f;
    bool fixedTime = false;

    DelayCaller() = default;
    explicit DelayCaller(float delay) : timeDelay(delay) {}

    float CurrentTime() const { return fixedTime ? engine::Time::fixedTime() : engine::Time::time(); }
    // With a delay of 2 on the game clock, a call at 10.5 sets nextTime to 12.5.
    void ResetNextTime() override { nextTime = CurrentTime() + timeDelay; }
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }

    // Loading leaves nextTime alone, so a new caller is due once the game time is above 0.
    void Deserialize(const engine::DataReader& reader) {
        reader.Read("timeDelay", timeDelay);
        reader.Read("fixedTime", fixedTime);
    }
};

}  // namespace foundation
