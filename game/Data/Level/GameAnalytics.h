#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsParameter.h"

namespace game {

// The game's analytics events, for every layer: without the analytics service nothing is sent (it is
// missing only in a scene built without the boot scene's managers).
class GameAnalytics {
public:
    using Parameters = std::vector<engine::AnalyticsParameter>;

    static void Log(const std::string& name, Parameters parameters = {});
    // The same, with the current mode's name added last as "mode", as most of the game's events carry it.
    static void LogWithMode(const std::string& name, Parameters parameters = {});
};

}  // namespace game
