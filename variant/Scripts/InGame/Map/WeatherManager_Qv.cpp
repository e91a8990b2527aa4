/*
 * Stops the weathers of the list, starts a random one and reports its index, repeating this from a
 * delayed call that schedules its own successor while loop is set. currentTween holds the one
 * pending change, so starting, stopping and skipping all begin by killing it.
 */
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace variant {

void WeatherManager_Qv::Start() {
    if (AppRemoteDatas_Qv::Current().ReviewConfig) {
        engine::Debug::Log("[Weather] review mode: no weather in this world");
        return;
    }
    // With autoStart off one weather still begins below, but no change is scheduled after it.
    if (autoStart) StartRandomWeatherCycle();
    ActivateRandomWeather();
}

void WeatherManager_Qv::StartRandomWeatherCycle() {
    // Without this, a second call would leave two chains of changes running side by side.
    currentTween.Kill();
    if (minInterval > maxInterval && !warnedRange) {
        warnedRange = true;
        engine::Debug::LogWarningFormat(
            "[Weather] {}: the change interval runs from {} down to {}; read in order", gameObject().name(),
            minInterval, maxInterval);
    }
    // A range entered as 300 to 60 is still drawn between 60 and 300.
    const float delay =
        engine::Random::Range(std::min(minInterval, maxInterval), std::max(minInterval, maxInterval));
    engine::Ref<WeatherManager_Qv> self(this);
    currentTween = engine::Tweens::DelayedCall(
        delay,
        [self] {
            if (!self) return;
            self->ActivateRandomWeather();
            // Rescheduling here draws a fresh delay for each change, and clearing loop ends the
            // chain after the next one.
            if (self->loop) self->StartRandomWeatherCycle();
        },
        false);
    currentTween.SetTarget(gameObject());
}

void WeatherManager_Qv::ActivateRandomWeather() {
    if (weatherObjects.empty()) return;
    // The whole list is stopped, not just the current entry, so effects or sounds left over from
    // elsewhere cannot overlap the new weather.
    for (const WeatherData& weather : weatherObjects) {
        if (weather.effectObject) weather.effectObject->Stop();
        if (weather.audio) weather.audio->Stop();
    }
    currentIndex = engine::Random::Range(0, static_cast<int>(weatherObjects.size()));
    const WeatherData& weather = weatherObjects[static_cast<size_t>(currentIndex)];
    if (weather.effectObject) weather.effectObject->Play();
    if (weather.audio) weather.audio->Play();
    OnChangeWeather.Invoke(currentIndex);
}

void WeatherManager_Qv::StopWeather() {
    currentTween.Kill();
    currentTween = {};
}

void WeatherManager_Qv::SkipToNextWeather() {
    // The pending change is cancelled first, and the cycle restarted last gives the new weather a
    // full interval of its own.
    StopWeather();
    ActivateRandomWeather();
    StartRandomWeatherCycle();
}

// The pending change is not cancelled, so a scheduled weather can still begin afterwards unless
// StopWeather is called too.
void WeatherManager_Qv::ClearWeather() {
    for (const WeatherData& weather : weatherObjects) {
        if (weather.effectObject) weather.effectObject->Stop();
    }
    currentIndex = -1;
}

}  // namespace variant
