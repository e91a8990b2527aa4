/*
 * Turns the label and text pairs a run describes itself with into its JSON summary, filing each
 * pair by its label and restoring numbers from their text. Both sections are created first, so
 * each is present even when no label falls in it.
 */
#include "app/Tally/RunTally.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/services/Analytics.h"

namespace app {
namespace {

// The integer is tried first: "12" becomes 12, while "12.5" stops at the dot and is read again as
// a double. Text with a tail, like "1.5K", stays text, and so do "inf" and "nan", which JSON has
// no number for.
nlohmann::ordered_json Typed(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    long long whole = 0;
    if (auto [at, ec] = std::from_chars(begin, end, whole); ec == std::errc() && at == end) return whole;
    double number = 0.0;
    if (auto [at, ec] = std::from_chars(begin, end, number);
        ec == std::errc() && at == end && std::isfinite(number))
        return number;
    return text;
}

}  // namespace

bool RunTally::IsState(std::string_view label) const {
    for (const char* state : {"world", "mode", "money", "seated", "field", "loaded", "camera", "data"}) {
        if (label == state) return true;
    }
    return false;
}

nlohmann::ordered_json RunTally::Summary() const {
    nlohmann::ordered_json out = {{"state", nlohmann::ordered_json::object()},
                                  {"counters", nlohmann::ordered_json::object()}};
    for (const auto& [label, value] : Describe())
        out[IsState(label) ? "state" : "counters"][label] = Typed(value);
    return out;
}

size_t RunTally::SentEvents() {
    if (!engine::Runtime::HasCurrent()) return 0;
    const auto* analytics = engine::Runtime::Current().FindService<engine::Analytics>();
    return analytics ? analytics->SentEvents().size() : 0;
}

}  // namespace app
