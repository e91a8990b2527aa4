#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/AnalyticsParameter.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace publisher {

// The game's one path to analytics. Every event is held, in the order asked, until the remote configuration
// has been applied for this run (also after a failed fetch), then sent under its normalised name. The
// logger also turns the ad service's events into ad events and logs login and engagement marks.
class FirebaseLogger : public foundation::Singleton<FirebaseLogger> {
public:
    using Parameter = engine::AnalyticsParameter;
    static constexpr std::string_view kAdPlatform = "ad_mediation";

    bool showLog = true;
    std::vector<int> engagementTimes{3, 5, 8, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 90, 120, 150};
    float timeOpen = 0.f;
    int interShowCount = 0;
    int rewardShowCount = 0;

    void LogEvent(std::string_view name) { LogEvent(name, std::vector<Parameter>{}); }
    void LogEvent(std::string_view name, std::vector<Parameter> parameters);
    void LogEvent(std::string_view name, Parameter parameter);
    void InitializeFirebase();

    size_t HeldEventCount() const { return held.size(); }
    bool IsAnalyticsInitialized() const { return initialized; }

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    struct HeldEvent {
        std::string name;
        std::vector<Parameter> parameters;
        int frame;  // asked in this frame: first checked on the next
    };

    static bool CanSend();
    void SendHeld();
    void CheckEngagement();
    void Log(std::string_view text) const;

    bool initialized = false;
    std::deque<HeldEvent> held;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace publisher
