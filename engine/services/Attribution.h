#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/AttributionTypes.h"

namespace engine {

// The attribution SDK, simulated. What is tracked before Start waits and goes out when it starts (nothing
// is lost); an event whose deduplication id was seen before is dropped, as the service does. Lines go to
// "attribution.jsonl"; the app token is never written or logged, and an event token is written masked.
class Attribution : public RuntimeService {
public:
    static Attribution& Get() { return Runtime::Current().Service<Attribution>(); }
    static constexpr std::string_view kFile = "attribution.jsonl";
    static constexpr std::string_view kSourceAdMediation = "ad_mediation_sdk";

    void Start(const AttributionConfig& config);
    bool IsStarted() const { return started; }
    int StartCount() const { return starts; }
    AttributionEnvironment Environment() const { return environment; }

    void TrackAdRevenue(const AttributionAdRevenue& revenue);
    void TrackEvent(const AttributionEvent& event);

    const std::vector<AttributionAdRevenue>& SentAdRevenues() const { return sentRevenues; }
    const std::vector<AttributionEvent>& SentEvents() const { return sentEvents; }

private:
    void Send(const AttributionAdRevenue& revenue);
    void Send(const AttributionEvent& event);

    bool started = false;
    int starts = 0;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    std::vector<AttributionAdRevenue> heldRevenues;
    std::vector<AttributionEvent> heldEvents;
    std::vector<AttributionAdRevenue> sentRevenues;
    std::vector<AttributionEvent> sentEvents;
    std::set<std::string> deduplicationIds;
};

}  // namespace engine
