#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "variant/Scripts/InGame/Map/WeatherData.h"

namespace variant {

// Registers the world's day/night switch with the time-event manager when the world starts, on the
// scene's interval until the remote one is known. Nothing in the world listens for the flip: its look
// reads the manager's flag every frame.
class WorldEventSetup_Qv : public engine::Component {
public:
    float dayNightInterval = 360.f;
    bool isDay = true;                  // the phase every world starts in
    std::vector<WeatherData> weathers;  // authored beside the weather manager's; nothing reads it

    // For listeners outside the world (the run's tally): the new phase after each flip.
    static inline engine::Event<bool> OnSwitchDayNight;

    void SwitchDayNight();

protected:
    void Start() override;

private:
    engine::Routine IEApplyRemoteInterval();
};

}  // namespace variant
