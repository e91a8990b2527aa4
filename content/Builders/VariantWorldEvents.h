#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace content {

// One weather a variant world can have: an effect over the whole road and its looping sound.
struct VariantWeather {
    const char* name = "";  // also the sound's name, "weather_" + name in lower case
    float soundLength = 30.f;
};

// What a world shows of time and season: its weathers and the colours its ground and walls take on
// under the seasonal theme.
struct VariantWorldEventsLayout {
    std::vector<VariantWeather> weathers;
    engine::Color themeGroundColour;
    engine::Color themeWallColour;
};

inline constexpr const char* kVariantWorldEventsName = "WorldEvents";
inline constexpr const char* kVariantWeatherName = "Weather";
inline constexpr const char* kVariantLampsName = "Lamps";
inline constexpr const char* kVariantSkyName = "Sky";
inline constexpr const char* kVariantThemeName = "Theme";
inline constexpr const char* kHalloweenDecorName = "HalloweenDecor";
inline constexpr const char* kDefaultDecorName = "DefaultDecor";

// Builds into a world built by BuildVariantWorld: the time-event manager with the day/night switch
// ("WorldEvents"), the weather manager and its weathers ("Weather"), a street lamp before each house that
// lights at night ("Lamps"), and the seasonal theme with its decorations and its ground and wall looks
// ("Theme").
void BuildVariantWorldEvents(const VariantWorldEventsLayout& layout);

}  // namespace content
