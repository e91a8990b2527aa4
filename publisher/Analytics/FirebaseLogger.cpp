/*
 * Queues analytics events and forwards them once the remote configuration has been applied. SetUp
 * subscribes to the ad service and turns its events into LogEvent calls, which only append to
 * held; Update starts analytics once and then drains the queue through SendHeld. Engagement time
 * runs from SetUp and is checked on every Update, even while sending is still blocked.
 */
#include "publisher/Analytics/FirebaseLogger.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Analytics.h"
#include "foundation/Scripts/Common/HjLogger.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/FirebaseAnaliticsExtension.h"
#include "publisher/Analytics/RemoteConfigManager.h"

namespace publisher {
namespace {
const engine::Color kLogColor(0.f, 1.f, 0.f, 1.f);
}

void FirebaseLogger::Log(std::string_view text) const {
    // showLog silences the log lines only; events are queued and sent either way.
    if (showLog) foundation::HjLogger::Log("[FirebaseLogger] " + std::string(text), kLogColor);
}

void FirebaseLogger::SetUp() {
    // The handlers capture this, so they must not run after the logger is gone; their
    // subscriptions are kept in a member.
    subscriptions.push_back(AdManager::OnCallShowAds.Subscribe([this](std::string type, std::string placement,
                                                                      bool ready) {
        Log(fmt::format("Call show {0}_ads at: {1} (Has ads: {2})", type, placement,
                        ready ? "True" : "False"));
        // A type of "inter" gives "show_inter_ads". The has_ads parameter is the text "True" or
        // "False", not a boolean.
        LogEvent("show_" + type + "_ads", {{"has_ads", ready ? "True" : "False"}, {"placement", placement}});
    }));
    subscriptions.push_back(
        AdManager::OnShowAdsSucess.Subscribe([this](std::string type, std::string placement) {
            Log("Show " + type + "_ads sucess at: " + placement);
            LogEvent("show_" + type + "_ads_success", Parameter{"placement", placement});
        }));
    subscriptions.push_back(AdManager::OnClickAds.Subscribe([this](std::string type, std::string placement) {
        Log("Click " + type + "_ads at: " + placement);
        LogEvent("click_" + type + "_ads", Parameter{"placement", placement});
    }));
    subscriptions.push_back(AdManager::OnApplovinAdsRevenuePaid.Subscribe([this](engine::AdInfo info) {
        // The country code is read when the revenue event arrives, not when the queued event is
        // sent.
        LogEvent("ad_impression",
                 {{"ad_platform", std::string(kAdPlatform)},
                  {"ad_source", info.networkName},
                  {"ad_unit_name", info.adUnitIdentifier},
                  {"currency", "USD"},
                  {"value", info.revenue},
                  {"placement", info.placement},
                  {"country_code", engine::AdMediation::Get().GetSdkConfiguration().countryCode},
                  {"ad_format", info.adFormat}});
    }));
    subscriptions.push_back(AdManager::OnInterShowed.Subscribe([this] {
        // Testing for equality logs the event once, on the third showing; later showings only
        // raise the counter.
        if (++interShowCount == 3) LogEvent("impdau_inter_passed");
    }));
    subscriptions.push_back(AdManager::OnVideoShowed.Subscribe([this] {
        if (++rewardShowCount == 3) LogEvent("impdau_reward_passed");
    }));
    timeOpen = engine::Time::unscaledTime();
}

void FirebaseLogger::Start() {
    // The numbers are turned into text now, so the event carries the values at Start even if it
    // waits a long time in the queue.
    LogEvent("player_login", {{"day_login", std::to_string(foundation::PlayerDatas::DayLogin())},
                              {"session_count", std::to_string(foundation::PlayerDatas::SessionCount())},
                              {"session_in_day", std::to_string(foundation::PlayerDatas::SessionInDay())}});
}

void FirebaseLogger::Update() {
    // Initialisation has to come before the first SendHeld, because it switches collection on and
    // sets the user property and session timeout.
    if (CanSend()) {
        if (!initialized) InitializeFirebase();
        SendHeld();
    }
    CheckEngagement();
}

bool FirebaseLogger::CanSend() {
    const RemoteConfigManager* remote = RemoteConfigManager::Ins();
    // False while there is no manager, so events simply keep collecting in held.
    return remote && remote->IsFetchedDatas();
}

void FirebaseLogger::InitializeFirebase() {
    // The flag stops Update from initialising again after a direct call. It is not tested in here,
    // so each direct call would log another login event.
    initialized = true;
    auto& analytics = engine::Analytics::Get();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserProperty(engine::Analytics::kUserPropertySignUpMethod, "Google");
    analytics.SetSessionTimeoutDuration(30 * 60);
    // Goes straight to analytics instead of through held, so when Update starts analytics this
    // event precedes the queued ones.
    analytics.LogEvent(engine::Analytics::kEventLogin);
}

void FirebaseLogger::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    // The name is copied because the view may point at a temporary, such as the joined names in
    // SetUp.
    held.push_back({std::string(name), std::move(parameters), engine::Time::frameCount()});
}

void FirebaseLogger::LogEvent(std::string_view name, Parameter parameter) {
    LogEvent(name, std::vector<Parameter>{std::move(parameter)});
}

void FirebaseLogger::SendHeld() {
    // With events queued in frames 10, 10 and 11 and the current frame 11, the first two are sent
    // and the third waits for frame 12.
    const int frame = engine::Time::frameCount();
    auto& analytics = engine::Analytics::Get();
    // One queue keeps the order of the requests; a request is first checked on the frame after it.
    while (!held.empty() && held.front().frame < frame) {
        // The event leaves the queue before it is sent. If sending led to another LogEvent, that
        // one would carry the current frame and stay queued, so the loop still ends.
        HeldEvent event = std::move(held.front());
        held.pop_front();
        Log("Log event: " + event.name);
        analytics.LogEvent(FirebaseAnaliticsExtension::ToFireBaseEvent(event.name),
                           std::move(event.parameters));
    }
}

void FirebaseLogger::CheckEngagement() {
    // The list is empty once every mark has been reported, and front() needs an element.
    if (engagementTimes.empty()) return;
    const int mark = engagementTimes.front();
    // Marks are minutes and must stand in ascending order, since only the front one is looked at.
    // Mark 3 is reported once more than 180 seconds have passed.
    if (engine::Time::unscaledTime() - timeOpen > static_cast<float>(mark) * 60.f) {
        // One mark at most is used up per call, so after a stall of six minutes the marks 3 and 5
        // are reported by two successive updates.
        engagementTimes.erase(engagementTimes.begin());
        LogEvent("engagement_each_session", Parameter{"minute", std::to_string(mark)});
    }
}

}  // namespace publisher
