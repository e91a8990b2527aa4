/*
 * Sets up the application at launch, tracks login days and decides when to ask for a rating.
 * RegisterStartHooks makes the engine call OnGameStart, which applies the device settings and then
 * runs CheckFirstSession. Rating requests go from CheckRateApp through CanRate to RateApp, which
 * hands over to the installed opener. Counters and flags that outlast a call are kept in
 * PlayerDatas.
 */
#include "foundation/Scripts/Extensions/GameExtensions.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/net/UrlEncoding.h"
#include "engine/net/UrlOpener.h"
#include "engine/net/WebHosts.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "foundation/Scripts/Common/HjLogger.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"

namespace foundation {
namespace {
GameExtensions::RateScreenOpener& Opener() {
    // A function-local static is built on first use, so an opener can be installed even while
    // other statics are still being initialised.
    static GameExtensions::RateScreenOpener opener;
    return opener;
}
}  // namespace

void RegisterStartHooks() {
    // Guards against a second registration, which would run OnGameStart twice and repeat its
    // setup.
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::RegisterStartHook([] { GameExtensions::OnGameStart(); });
}

void GameExtensions::OnGameStart() {
    HjLogger::Log("Extension init game", engine::Color(0.f, 1.f, 0.f, 1.f));
    SetMobileFPS();
    engine::Application::SetSleepTimeout(engine::Application::kNeverSleep);
    engine::Application::SetTouchSimulation(true);
    engine::Application::SetEnhancedTouch(true);
    CheckFirstSession();
}

void GameExtensions::SetMobileFPS() {
    engine::Application::SetTargetFrameRate(engine::Device::Get().refreshRate);
}

void GameExtensions::CheckFirstSession() {
    const engine::DateTime now = engine::DateTime::Now();
    // The stored login time must be compared before it is overwritten below, or no launch would
    // ever count as a new day. A second launch on the same date gives false and leaves the day
    // count alone.
    const bool first = DateTimeExtension::IsDayAfter(now, PlayerDatas::LastTimeLogin());
    IsFirstSessionInDay = first;
    if (first) PlayerDatas::SetDayLogin(PlayerDatas::DayLogin() + 1);
    PlayerDatas::SetLastTimeLogin(now);
}

void GameExtensions::CheckRateApp(Callback finish) {
    // Counting comes before the CanRate test, so the very first call sees 1 and qualifies. The
    // count also rises once the app is rated.
    PlayerDatas::SetRateCount(PlayerDatas::RateCount() + 1);
    if (CanRate() && !PlayerDatas::IsRatedApp()) {
        RateApp(std::move(finish));
        return;
    }
    if (finish) finish();
}

bool GameExtensions::CanRate() {
    const int count = PlayerDatas::RateCount();
    return count == 1 || count == 5;
}

void GameExtensions::RateApp(Callback finish) {
    if (!Opener()) {
        // Nothing can show the screen; go on as if it had been closed so the caller's flow continues.
        engine::Debug::LogWarning("[GameExtensions] no rate screen is installed");
        if (finish) finish();
        return;
    }
    // The opener now owns `finish` and must call it on closing, since nothing here does so
    // afterwards.
    Opener()(std::move(finish));
}

void GameExtensions::SetRateScreenOpener(RateScreenOpener opener) { Opener() = std::move(opener); }

void GameExtensions::OpenGoogleStore() {
    // Setting this flag is what stops CheckRateApp from opening the rate screen again.
    PlayerDatas::SetIsRatedApp(true);
    const std::string& host = engine::WebHosts::Get().storeHost;
    if (host.empty()) {
        engine::Debug::LogError("[GameExtensions] no store host is configured; the store page cannot open");
        return;
    }
    engine::UrlOpener::Open(host + "/store/apps/details?id=" +
                            engine::PercentEncode(engine::Device::Get().applicationIdentifier));
}

std::string GameExtensions::ProductNameSimplified() {
    std::string name = engine::Device::Get().productName;
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        } else {
            // tolower is undefined for negative values, which a plain char can hold for non-ASCII
            // bytes, hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return name;
}

float GameExtensions::GetTotalSquareMagnitude(const std::vector<engine::Vector2>& edgePoints) {
    float total = 0.f;
    // Starting at 1 gives 0 for an empty or single-point list without underflowing the size.
    // Points (0,0), (3,0), (3,4) give 9 + 16 = 25.
    for (size_t i = 1; i < edgePoints.size(); ++i)
        total += (edgePoints[i] - edgePoints[i - 1]).sqrMagnitude();
    return total;
}

}  // namespace foundation
