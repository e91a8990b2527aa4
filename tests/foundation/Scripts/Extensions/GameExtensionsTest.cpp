/*
 * Drives the login-day count, the rate prompt, the store page and the start hook on a simulated
 * engine, and reads the results back from the saved player data. The fixture clears the
 * process-wide application, link and host state around each test. It also installs a screen opener
 * that counts calls and keeps the finish callback, so a test decides when the screen closes.
 * Launches are simulated by fixing the clock and running the first-session check, with a relaunch
 * between two sessions.
 */
#include "foundation/Scripts/Extensions/GameExtensions.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/UrlOpener.h"
#include "engine/net/WebHosts.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/WallClock.h"
#include "foundation/Scripts/Datas/PlayerDatas.h"
#include "support/EngineTest.h"

namespace {

using foundation::GameExtensions;
using foundation::PlayerDatas;

class StartUp : public testsupport::EngineTest {
protected:
    StartUp() {
        engine::Application::Reset();
        engine::UrlOpener::Clear();
        engine::WebHosts::Reset();
        GameExtensions::SetRateScreenOpener([this](GameExtensions::Callback finish) {
            ++screensOpened;
            pendingClose = std::move(finish);
        });
    }
    ~StartUp() override {
        // The installed lambda captures this fixture, so it must be removed before the fixture is
        // gone; otherwise a later CheckRateApp would write to a destroyed object.
        GameExtensions::SetRateScreenOpener(nullptr);
        engine::Application::Reset();
        engine::UrlOpener::Clear();
        engine::WebHosts::Reset();
    }
    // A launch at a local wall time (the fixture's clock has offset 0, so local = UTC).
    void LaunchAt(int year, int month, int day, int hour = 12) {
        // The clock has to be set first, because the check takes its login time from it.
        engine::WallClock::UseFixed(engine::WallClock::TicksOf(year, month, day, hour, 0, 0));
        GameExtensions::CheckFirstSession();
    }
    int screensOpened = 0;
    GameExtensions::Callback pendingClose;
};

TEST_F(StartUp, FirstLaunchCountsADayAndSavesTheLogin) {
    LaunchAt(2026, 6, 15);
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), engine::DateTime(2026, 6, 15, 12));
}

struct LaunchCase {
    const char* name;
    int y1, m1, d1, h1;
    int y2, m2, d2, h2;
    bool newDay;
};
class SecondLaunch : public StartUp, public testing::WithParamInterface<LaunchCase> {};

TEST_P(SecondLaunch, CountsOnlyALaterCalendarDay) {
    const auto& c = GetParam();
    LaunchAt(c.y1, c.m1, c.d1, c.h1);
    // The saved login must survive the relaunch, since the second check compares the new date with
    // it.
    Relaunch();
    LaunchAt(c.y2, c.m2, c.d2, c.h2);
    EXPECT_EQ(GameExtensions::IsFirstSessionInDay, c.newDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), c.newDay ? 2 : 1);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), engine::DateTime(c.y2, c.m2, c.d2, c.h2));
}

// NextDay is one hour later yet counts, while SameDay is 15 hours later and does not: dates
// decide, not elapsed time. MonthsLater goes from day 20 to day 3 and NewYear from month 12 to
// month 1, so comparing the day or month alone would fail. ClockSetBack leaves the count at 1 but
// still saves the earlier time as the last login.
INSTANTIATE_TEST_SUITE_P(Cases, SecondLaunch,
                         testing::Values(LaunchCase{"SameDay", 2026, 6, 15, 8, 2026, 6, 15, 23, false},
                                         LaunchCase{"NextDay", 2026, 6, 15, 23, 2026, 6, 16, 0, true},
                                         LaunchCase{"MonthsLater", 2026, 1, 20, 12, 2026, 6, 3, 12, true},
                                         LaunchCase{"NewYear", 2024, 12, 31, 12, 2025, 1, 1, 12, true},
                                         LaunchCase{"ClockSetBack", 2026, 6, 15, 12, 2026, 6, 10, 12, false}),
                         [](const testing::TestParamInfo<LaunchCase>& p) {
                             // The result becomes part of the test's name, so each row needs a
                             // unique name made of letters, digits or underscores.
                             return std::string(p.param.name);
                         });

// Without a screen the callback has to run during CheckRateApp itself; on calls 1 and 5 it waits
// for pendingClose. Either way it runs once per call, which gives 1 to 7 in order, and calls that
// show no screen still raise RateCount.
TEST_F(StartUp, RateScreenOnFirstAndFifthOpportunityOnly) {
    std::vector<int> finishedAt;
    for (int opportunity = 1; opportunity <= 7; ++opportunity) {
        const int before = screensOpened;
        GameExtensions::CheckRateApp([&, opportunity] { finishedAt.push_back(opportunity); });
        const bool opened = screensOpened > before;
        EXPECT_EQ(opened, opportunity == 1 || opportunity == 5) << opportunity;
        if (opened) pendingClose();  // the screen hands `finish` on when it closes
    }
    EXPECT_EQ(finishedAt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(PlayerDatas::RateCount(), 7);
}

TEST_F(StartUp, RatedAppIsNeverAskedAgain) {
    GameExtensions::CheckRateApp({});
    // No store host is set in this test, so the rated mark does not depend on a page being opened.
    GameExtensions::OpenGoogleStore();
    // These are calls 2 to 5; the rated mark is what keeps the fifth from opening a second screen.
    // The empty callbacks must be tolerated.
    for (int i = 0; i < 4; ++i) GameExtensions::CheckRateApp({});  // the 5th
    EXPECT_EQ(screensOpened, 1);
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
}

TEST_F(StartUp, MissingRateScreenStillLetsTheCallerGoOn) {
    GameExtensions::SetRateScreenOpener(nullptr);
    int finished = 0;
    // A first opportunity would normally open the screen. With no opener there is nothing to close
    // later, so the callback must run at once or the caller would wait forever.
    GameExtensions::CheckRateApp([&] { ++finished; });
    EXPECT_EQ(finished, 1);
}

TEST_F(StartUp, StorePageUsesTheConfiguredHostAndTheApplicationId) {
    engine::WebHosts::Edit().storeHost = "https://store.test";
    GameExtensions::OpenGoogleStore();
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    ASSERT_EQ(engine::UrlOpener::Opened().size(), 1u);
    EXPECT_EQ(engine::UrlOpener::Opened()[0],
              "https://store.test/store/apps/details?id=com.studio.workerfield");
}

TEST_F(StartUp, StorePageWithoutAHostIsNotOpenedAndSaysSo) {
    testsupport::LogCapture log;
    GameExtensions::OpenGoogleStore();
    EXPECT_TRUE(engine::UrlOpener::Opened().empty());
    EXPECT_TRUE(log.Contains("no store host"));
}

TEST_F(StartUp, StartHookPreparesTheDevice) {
    engine::Device::Edit().refreshRate = 90;
    testsupport::LogCapture log;
    GameExtensions::OnGameStart();
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0], "<color=#00FF00>Extension init game</color>");
    EXPECT_EQ(engine::Application::targetFrameRate(), 90);
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_TRUE(engine::Application::touchSimulation());
    EXPECT_TRUE(engine::Application::enhancedTouch());
    // LaunchAt is not called here, so a day count of 1 shows that the hook runs the first-session
    // check itself.
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
}

// Notes when the hook ran relative to the first scene's hooks.
std::vector<std::string> g_order;
class OrderProbe : public engine::Component {
protected:
    void Awake() override { g_order.push_back("awake"); }
    void Update() override {
        // Repeated frames collapse into one entry, so the expected order does not depend on how
        // many updates run. Calling back() relies on Awake having added an entry first.
        if (g_order.back() != "update") g_order.push_back("update");
    }
};

TEST_F(StartUp, BootRunsTheRegisteredHookOnceAfterCreationAndBeforeTheFirstFrame) {
    g_order.clear();
    foundation::RegisterStartHooks();
    foundation::RegisterStartHooks();  // a second call registers nothing more
    RegisterScene("StartHookScene", [] { engine::GameObject::Create("probe").AddComponent<OrderProbe>(); });
    testsupport::LogCapture log;
    engine::Subscription sub;
    runtime().Boot("StartHookScene");
    // Sampled between Boot and the first stepped frame: a count of 1 proves the hook has already
    // run, and the entry falls between those of Awake and Update.
    g_order.push_back(PlayerDatas::DayLogin() == 1 ? "hook" : "no hook");
    StepFrame();
    EXPECT_EQ(g_order, (std::vector<std::string>{"awake", "hook", "update"}));
    EXPECT_EQ(log.Count("Extension init game"), 1);
}

TEST(GameExtensionsText, ProductNameSimplified) {
    // There is no fixture here, so the test clears the shared device state before and after
    // itself.
    engine::Device::Reset();
    engine::Device::Edit().productName = "Steal A Brainrot";
    EXPECT_EQ(GameExtensions::ProductNameSimplified(), "steal_a_brainrot");
    engine::Device::Reset();
}

TEST(GameExtensionsEdge, TotalSquareMagnitudeOfConsecutivePoints) {
    EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude({}), 0.f);
    EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude({{1.f, 1.f}}), 0.f);
    // The steps give 3² + 4² = 25 and 0² + 1² = 1, so 26: squared step lengths are added, not the
    // length squared.
    EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude({{0.f, 0.f}, {3.f, 4.f}, {3.f, 5.f}}), 26.f);
}

}  // namespace
