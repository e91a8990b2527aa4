/*
 * Simulates the attribution SDK: revenues and events are held until a start with an app token
 * succeeds, then recorded in memory and appended to the service output. Held and live items go
 * through the same Send overloads, so duplicate events are caught in both cases.
 */
#include "engine/services/Attribution.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/services/ServiceOutput.h"

namespace engine {
namespace {

// An event token comes from the settings as the app token does: the file keeps the last four characters
// of a long one, enough to tell tokens apart, and nothing of a short one.
std::string Masked(std::string_view token) {
    constexpr std::size_t kShown = 4;
    // A token of 8 characters is hidden whole; the 9 characters "abcdefghi" become "****fghi".
    if (token.size() <= 2 * kShown) return "****";
    return "****" + std::string(token.substr(token.size() - kShown));
}

}  // namespace

void Attribution::Start(const AttributionConfig& config) {
    // Counts refused calls too; the missing-token warning below relies on this to appear on the
    // first call alone.
    ++starts;
    if (started) {
        Debug::LogWarning("Attribution SDK already started; the second start is ignored");
        return;
    }
    // Returning here leaves the held items in place, so a later call with a token can still start
    // and send them.
    if (config.appToken.empty()) {
        // The token is optional: a run without one tracks nothing, and says so once.
        if (starts == 1)
            Debug::LogWarning(
                "Attribution SDK: no app token (attribution.appToken in the services settings); not started");
        return;
    }
    started = true;
    environment = config.environment;
    ServiceOutput::Append(
        kFile,
        {{"type", "start"},
         {"environment", environment == AttributionEnvironment::Production ? "production" : "sandbox"}});
    // Call order is kept within each kind, but held revenues go out before held events, even those
    // tracked earlier.
    for (const auto& r : heldRevenues) Send(r);
    for (const auto& e : heldEvents) Send(e);
    heldRevenues.clear();
    heldEvents.clear();
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (!started) {
        heldRevenues.push_back(revenue);
        return;
    }
    Send(revenue);
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (!started) {
        heldEvents.push_back(event);
        return;
    }
    Send(event);
}

void Attribution::Send(const AttributionAdRevenue& r) {
    sentRevenues.push_back(r);
    ServiceOutput::Append(kFile, {{"type", "ad_revenue"},
                                  {"source", r.source},
                                  {"revenue", r.revenue},
                                  {"currency", r.currency},
                                  {"network", r.network},
                                  {"ad_unit", r.adUnit},
                                  {"placement", r.placement}});
}

void Attribution::Send(const AttributionEvent& e) {
    // insert() tests and records the id in one step; its second result is false when the id was
    // already there. With id "a" sent twice, the first becomes an event and the second a duplicate
    // line. An empty id skips the test, so events without one are not compared. The ids live in
    // memory, for as long as this object.
    if (!e.deduplicationId.empty() && !deduplicationIds.insert(e.deduplicationId).second) {
        ServiceOutput::Append(kFile, {{"type", "event_duplicate"}, {"deduplication_id", e.deduplicationId}});
        return;
    }
    sentEvents.push_back(e);
    ServiceOutput::Append(kFile, {{"type", "event"},
                                  {"event_token", Masked(e.eventToken)},
                                  {"revenue", e.revenue},
                                  {"currency", e.currency},
                                  {"deduplication_id", e.deduplicationId}});
}

}  // namespace engine
