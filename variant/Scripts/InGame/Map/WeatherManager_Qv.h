#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "variant/Scripts/InGame/Map/WeatherData.h"

namespace variant {

// Plays one of the world's weathers at a time and changes it at random intervals of scaled time. In
// review mode (decided at world start) no weather plays at all.
class WeatherManager_Qv : public foundation::Singleton<WeatherManager_Qv> {
public:
    std::vector<WeatherData> weatherObjects;
    float minInterval = 60.f;
    float maxInterval = 300.f;
    bool autoStart = true;
    bool loop = true;
    int currentIndex = -1;  // -1: none
    engine::Tween currentTween;

    // For listeners outside the world (the run's tally): the index of each weather that begins, the same
    // one again included.
    static inline engine::Event<int> OnChangeWeather;

    // A range given the wrong way round is read in order.
    void StartRandomWeatherCycle();
    // Cancels the coming change; the weather playing goes on.
    void StopWeather();
    void SkipToNextWeather();
    // Stops every effect (their sounds go on) and leaves no weather current.
    void ClearWeather();

protected:
    void Start() override;

private:
    void ActivateRandomWeather();

    bool warnedRange = false;
};

}  // namespace variant
