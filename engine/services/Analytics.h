#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/AnalyticsParameter.h"

namespace engine {

// The backend's analytics. What it sends goes to "events.jsonl" in the save folder, one line per event,
// user property or setting. Like the real service it refuses names it would not accept (1 to 40 letters,
// digits and underscores, starting with a letter): such an event is logged as a warning and recorded in the
// file as rejected, not sent.
class Analytics : public RuntimeService {
public:
    static Analytics& Get() { return Runtime::Current().Service<Analytics>(); }
    static constexpr std::string_view kFile = "events.jsonl";
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

    struct SentEvent {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        int frame = 0;
        double time = 0.0;
    };

    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserProperty(std::string_view name, std::string_view value);
    void SetSessionTimeoutDuration(double seconds);
    void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters = {});

    static bool IsValidName(std::string_view name);

    bool CollectionEnabled() const { return collectionEnabled; }
    double SessionTimeout() const { return sessionTimeout; }
    const std::map<std::string, std::string>& UserProperties() const { return userProperties; }
    const std::vector<SentEvent>& SentEvents() const { return sent; }

private:
    bool collectionEnabled = true;
    bool warnedDisabled = false;
    double sessionTimeout = 1800.0;
    std::map<std::string, std::string> userProperties;
    std::vector<SentEvent> sent;
};

}  // namespace engine
