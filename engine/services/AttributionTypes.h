#pragma once

#include <string>

namespace engine {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
};

// One paid ad impression as the attribution service takes it.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

struct AttributionEvent {
    std::string eventToken;
    double revenue = 0.0;
    std::string currency;
    std::string deduplicationId;
};

}  // namespace engine
