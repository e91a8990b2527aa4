/*
 * Checks what a VariantRunTally reports about the variant game, in two ways. Some tests boot the
 * variant's own scene on a prepared save, step the clock and read the tally's labels, across
 * relaunches and a restart. The others boot no scene: they build a bare tally, raise the game's
 * events or touch its components by hand, and compare one counter. In both ways the tally has to
 * exist before the things it counts happen.
 */
#include "app/Tally/VariantRunTally.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"
#include "variant/Scripts/GUI/GetMissingGUI_Qv.h"
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/CoinCollect_Qv.h"
#include "variant/Scripts/InGame/Map/GetWorkerPoint_Qv.h"
#include "variant/Scripts/InGame/Map/WeatherManager_Qv.h"

namespace {

bool ScreenOpen(const char* name) {
    // A screen that is not found counts as closed, the same as one that is switched off.
    const engine::GameObject* screen = engine::GameObject::Find(name);
    return screen && screen->activeSelf();
}

// Takes the base class, so the tests with a fixture tally and those with a local one share it. An
// unknown label gives a text that equals no count.
std::string Label(const app::RunTally& tally, const std::string& key) {
    for (const auto& [label, value] : tally.Describe()) {
        if (label == key) return value;
    }
    return "?";
}

class VariantRunTally : public testsupport::ServicesTest {
protected:
    VariantRunTally() { content::RegisterAll(); }
    // A launch: its tally is made before the boot scene is built, as the program does.
    void Boot() {
        tally.emplace();
        runtime().Boot(content::kVariantBootScene);
    }
    // Waits up to 30 seconds for the app to be ready. A failed assertion here leaves only this
    // helper, and the test that called it goes on.
    void BootToPlay() {
        Boot();
        ASSERT_TRUE(StepUntil(
            [] {
                // The manager does not exist in the first frames, so its pointer is checked before
                // its flag.
                const auto* app = variant::AppManager_Qv::Ins();
                return app && app->IsInitialized;
            },
            30.0));
        HjExtension::GUI::GUIController::Ins().Close<variant::InformationGUI_Qv>();  // it pauses the game
    }
    std::string Count(const std::string& key) const { return Label(*tally, key); }
    std::string Describe() const {
        std::string line;
        for (const auto& [label, value] : tally->Describe()) line += label + "=" + value + " ";
        return line;
    }
    // Optional because it has to be built in Boot, anew for each launch, and not together with the
    // fixture.
    std::optional<app::VariantRunTally> tally;
};

TEST_F(VariantRunTally, ReportsTheWorldAndMoneyOfTheVariantsSave) {
    Boot();
    EXPECT_NE(Describe().find("world=- money=- "), std::string::npos) << "before the lists are in";
    StepSeconds(1.0);
    EXPECT_NE(Describe().find("world=VariantTown money=20 "), std::string::npos) << Describe();
    // Each case is a saved world ID and the part of the line it must lead to. The space at the end
    // keeps money=20 from matching a longer number.
    const struct {
        const char* saved;
        const char* shows;
    } cases[] = {{"harbour", "world=VariantHarbour money=1.50K "},
                 {"volcano", "world=VariantTown money=20 "}};  // a world no longer shipped
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        Relaunch();
        engine::PlayerPrefs::SetString("selected_world_id", c.saved);
        // Written in both cases. When the saved world is unknown the town's 20 must show, so the
        // money follows the world in play and not whichever amount was saved. The text 1.5 at step
        // 1 stands for 1500, shown as 1.50K.
        engine::PlayerPrefs::SetString("money_harbour", "1.5|1");
        Boot();
        StepSeconds(1.0);
        EXPECT_NE(Describe().find(c.shows), std::string::npos) << Describe();
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The parking far away while a world loads and the placing at the house are teleports, not a walk; the
// play time is the run's own, so the restart's wipe of the saved total leaves it counting on.
TEST_F(VariantRunTally, WalksNothingByTeleportAndKeepsThePlayTimeOverARestart) {
    BootToPlay();
    StepSeconds(5.0);
    const double before = std::stod(Count("play_time"));
    // More than the five seconds just stepped, because the time of the boot counts as well.
    EXPECT_GT(before, 5.0);
    variant::GameplayManager_Qv::Ins()->RestartGame();
    // This must hold before the wait below, which would otherwise end at once on a screen that had
    // never closed.
    ASSERT_FALSE(ScreenOpen("PlayGUI_Qv")) << "closed until the world is in again";
    ASSERT_TRUE(StepUntil([] { return ScreenOpen("PlayGUI_Qv"); }, 30.0));
    StepSeconds(3.0);
    EXPECT_GE(std::stod(Count("play_time")), before);
    // The test gives no movement input, so any distance here would come from the player being
    // placed. The value is a text with one decimal.
    EXPECT_EQ(Count("walked"), "0.0");
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// One step of a weather case: a new world (its own weather manager) or a weather that begins.
struct WeatherStep {
    // When true, a new weather manager is created before the weather is announced, which makes
    // that weather the first of its world.
    bool newWorld;
    int weather;
};

struct WeatherCase {
    const char* name;
    std::vector<WeatherStep> steps;
    int changes;
    friend void PrintTo(const WeatherCase& c, std::ostream* os) { *os << c.name; }
};

// No content is registered, as the cases need only the event and a manager component.
class VariantRunTallyWeather : public testsupport::ServicesTest,
                               public testing::WithParamInterface<WeatherCase> {};

TEST_P(VariantRunTallyWeather, CountsAChangeToAnotherWeatherWithinAWorld) {
    app::VariantRunTally tally;
    for (const WeatherStep& step : GetParam().steps) {
        // The manager comes before the event, so the tally can tell that the weather belongs to
        // another world than the one before.
        if (step.newWorld) engine::GameObject::Create("Weather").AddComponent<variant::WeatherManager_Qv>();
        variant::WeatherManager_Qv::OnChangeWeather.Invoke(step.weather);
    }
    EXPECT_EQ(Label(tally, "weather_changes"), std::to_string(GetParam().changes));
}

// In the last case 0 to 1 counts once, the 2 that opens the next world does not count, and neither
// does the same 2 drawn again, so the total is 1. In ThereAndBack the steps from 0 to 1 and from 1
// to 0 count and the repeat does not, which makes 2.
INSTANTIATE_TEST_SUITE_P(
    Weathers, VariantRunTallyWeather,
    testing::Values(WeatherCase{"None", {}, 0}, WeatherCase{"AWorldsFirst", {{true, 0}}, 0},
                    WeatherCase{"AnotherOne", {{true, 0}, {false, 1}}, 1},
                    WeatherCase{"TheSameDrawnAgain", {{true, 1}, {false, 1}}, 0},
                    WeatherCase{"ThereAndBack", {{true, 0}, {false, 1}, {false, 1}, {false, 0}}, 2},
                    WeatherCase{"TheNextWorldsFirst", {{true, 0}, {false, 1}, {true, 2}, {false, 2}}, 1}),
    [](const testing::TestParamInfo<WeatherCase>& p) { return std::string(p.param.name); });

// A collector is spent at its first touch; touched again (two colliders in one frame) it is not a coin.
class VariantRunTallyCoins : public testsupport::ServicesTest {};
// Two collectors touched twice each make four touches but two coins.
TEST_F(VariantRunTallyCoins, CountsEachCollectorThePlayerSpentOnce) {
    app::VariantRunTally tally;
    auto& player = engine::GameObject::Create("Player").AddComponent<variant::Player_Qv>();
    // Creating the player must not count as anything.
    EXPECT_EQ(Label(tally, "coins"), "0");
    for (const char* name : {"Coin1", "Coin2"}) {
        auto& coin = engine::GameObject::Create(name).AddComponent<variant::CoinCollect_Qv>();
        coin.OnPlayerEnter(player);
        coin.OnPlayerEnter(player);
    }
    EXPECT_EQ(Label(tally, "coins"), "2");
}

// Claims paid, missed-worker offers opened, and the workers got for videos from either offer.
class VariantRunTallyOffers : public testsupport::ServicesTest {};
TEST_F(VariantRunTallyOffers, CountsClaimsOffersAndWorkersGotForVideos) {
    app::VariantRunTally tally;
    const variant::WorkerData_Qv worker;
    // The two claims differ in amount and flag, and each adds exactly one: the counter holds
    // claims, not money.
    variant::GetMoneyGUI_Qv::OnClaimed.Invoke(foundation::BigNumber(100.0), false);
    variant::GetMoneyGUI_Qv::OnClaimed.Invoke(foundation::BigNumber(600.0), true);
    variant::GetMissingGUI_Qv::OnOffered.Invoke(worker);
    // The same worker offered a second time is a second offer.
    variant::GetMissingGUI_Qv::OnOffered.Invoke(worker);
    variant::GetMissingGUI_Qv::OnTaken.Invoke(worker);
    variant::GetWorkerPoint_Qv::OnGot.Invoke(worker);
    EXPECT_EQ(Label(tally, "bonus_claims"), "2");
    EXPECT_EQ(Label(tally, "missed_offers"), "2");
    // One worker was taken from the missed offer and one was got at the map point. Both events
    // feed this counter.
    EXPECT_EQ(Label(tally, "offers_taken"), "2");
}

}  // namespace
