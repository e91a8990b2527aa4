/*
 * Records analytics events, user properties and settings, appending them as JSON lines to the
 * service output. An event passes the collection switch first and the name checks second; it then
 * ends as a rejected line, or as a sent line plus an entry in memory. The switch holds back events
 * only: properties and settings are written either way.
 */
#include "engine/services/Analytics.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceOutput.h"

namespace engine {
namespace {
nlohmann::json ParametersJson(const std::vector<AnalyticsParameter>& parameters) {
    // Starting from an object makes an event without parameters write {} instead of null. When a
    // name repeats, the later value wins.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& p : parameters) std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    return out;
}
}  // namespace

bool Analytics::IsValidName(std::string_view name) {
    // The empty test comes first because front() needs a character. "level_1" passes; "1_level"
    // and "_level" fail here.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name.front())))
        return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
    ServiceOutput::Append(kFile, {{"type", "collection"}, {"enabled", enabled}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties[std::string(name)] = std::string(value);
    ServiceOutput::Append(kFile, {{"type", "user_property"}, {"name", name}, {"value", value}});
}

void Analytics::SetSessionTimeoutDuration(double seconds) {
    sessionTimeout = seconds;
    ServiceOutput::Append(kFile, {{"type", "session_timeout"}, {"seconds", seconds}});
}

void Analytics::LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!collectionEnabled) {
        if (!warnedDisabled) Debug::LogWarning("Analytics collection is off: events are not sent");
        // Nothing resets this flag, so the warning appears once even if collection is switched on
        // and off again.
        warnedDisabled = true;
        return;
    }
    std::string rejected;
    if (!IsValidName(name)) rejected = "invalid event name";
    for (const auto& p : parameters) {
        // The first fault found is the one reported.
        if (rejected.empty() && !IsValidName(p.name)) rejected = "invalid parameter name '" + p.name + "'";
    }
    if (!rejected.empty()) {
        Debug::LogWarning("Analytics event '" + std::string(name) + "' not sent: " + rejected);
        ServiceOutput::Append(kFile, {{"type", "event"},
                                      {"name", name},
                                      {"params", ParametersJson(parameters)},
                                      {"rejected", rejected}});
        return;
    }
    ServiceOutput::Append(kFile, {{"type", "event"}, {"name", name}, {"params", ParametersJson(parameters)}});
    // The parameters are moved here, after the line above has read them.
    sent.push_back(
        {std::string(name), std::move(parameters), Time::frameCount(), Time::unscaledTimeAsDouble()});
}

}  // namespace engine
