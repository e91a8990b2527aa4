#pragma once

#include <string_view>
#include <vector>

#include "engine/services/AnalyticsParameter.h"

namespace variant {

// The variant's one path to analytics. The variant has no mode of its own: its events carry the mode of
// the live game's current world, and leave "mode" out while no live world is loaded (the variant runs
// alone), rather than naming a mode nobody plays.
class VariantAnalytics {
public:
    using Parameters = std::vector<engine::AnalyticsParameter>;

    static void Log(std::string_view name, Parameters parameters = {});
    // The same with the "mode" parameter last, when there is one to send.
    static void LogWithMode(std::string_view name, Parameters parameters = {});
};

}  // namespace variant
