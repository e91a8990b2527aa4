/*
 * Calls the app manager's operations one at a time: the interstitial gate and its callback, the
 * colour tables, the opening of play, the rating event and the debug key. The fixture supplies a
 * world loader holding five workers, since the gate reads from it which of them are bought. The
 * rating and key tests switch the manager on and step a frame first, because listening to the
 * popup and reading keys need it running.
 */
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "publisher/GUI/RateGUI.h"
#include "support/InputDriver.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace {
using variant::AppManager_Qv;

// The app manager placed by hand, without the boot chain its start would begin: it is built inactive
// and only its operations are called.
class AppManager : public testsupport::VariantTest {
protected:
    AppManager() {
        content::RegisterAll();
        engine::GameObject& go = engine::GameObject::Create("AppManager");
        // The object must be inactive before the component joins it; added to an active one, the
        // manager could begin its start on the next frame.
        go.SetActive(false);
        app = &go.AddComponent<AppManager_Qv>();
        // Two rarity colours and one quality colour, so 1 and 0 are the last valid indices, and
        // the 7 and -1 asked for later fall outside.
        app->rarityColors = {engine::Color::red, engine::Color::green};
        app->qualityColors = {engine::Color::blue};
        loader = &Add<variant::WorldLoader_Qv>("WorldLoader");
        loader->currentWorld = MakeWorld("town", "", 5);
    }
    // A screen that was never created and one that exists but is switched off both count as
    // closed.
    static bool ScreenOpen(const char* name) {
        const engine::GameObject* screen = engine::GameObject::Find(name);
        return screen && screen->activeSelf();
    }

    AppManager_Qv* app = nullptr;
    variant::WorldLoader_Qv* loader = nullptr;
};

// Interstitials begin once the highest bought worker stands at the remote level or beyond (2 by default).
struct InterCase {
    int boughtPosition;  // -1: nothing bought
    bool allowed;
};
class InterGate : public AppManager, public testing::WithParamInterface<InterCase> {};

TEST_P(InterGate, FollowsTheHighestBoughtWorker) {
    // The test also keeps -1 away from the cast to size_t, which would turn it into a huge index.
    if (GetParam().boughtPosition >= 0)
        loader->currentWorld->Workers->Datas[size_t(GetParam().boughtPosition)]->BeBought();
    EXPECT_EQ(app->CanShowInter(), GetParam().allowed);
}
// No remote settings are placed, so the default level of 2 holds. Positions count from 0, and the
// level itself is included: 1 is refused, 2 is allowed.
INSTANTIATE_TEST_SUITE_P(Cases, InterGate,
                         testing::Values(InterCase{-1, false}, InterCase{1, false}, InterCase{2, true},
                                         InterCase{4, true}));

TEST_F(AppManager, WithoutAnInterstitialTheCallerGoesOnAtOnce) {
    int finished = 0;
    app->ShowInter("get_money", [&] { ++finished; });
    EXPECT_EQ(finished, 1) << "below the level, no ad and no wait";
    app->ShowInter("get_money", nullptr);
    // Position 3 is past the level, so this last call goes by way of the ad manager, which is
    // added only now; the calls above ran without one.
    loader->currentWorld->Workers->Datas[3]->BeBought();
    AddAdManager();
    app->ShowInter("get_money", [&] { ++finished; });
    StepSeconds(1.0);
    EXPECT_EQ(finished, 2) << "the ad service runs it once the ad is done or skipped";
}

TEST_F(AppManager, ColoursComeFromTheTablesAndAMissingEntryIsLogged) {
    EXPECT_EQ(app->GetRarityColor(1), engine::Color::green);
    EXPECT_EQ(app->GetQualityColor(0), engine::Color::blue);
    testsupport::LogCapture log;
    // An index outside the table, negative or too large, gives white and a log line instead of a
    // read past the end.
    EXPECT_EQ(app->GetRarityColor(7), engine::Color::white);
    EXPECT_EQ(app->GetQualityColor(-1), engine::Color::white);
    EXPECT_TRUE(log.Contains("rarityColors has no entry 7 (it holds 2)"));
    EXPECT_TRUE(log.Contains("qualityColors has no entry -1"));
}

TEST_F(AppManager, PlayOpensTheInformationPlayAndCurrencyScreensAndActivatesThePlayer) {
    auto& player = Add<variant::Player_Qv>("Player");
    // Play reaches the player through the gameplay manager, so his reference has to be set before
    // the call.
    Add<variant::GameplayManager_Qv>("GameplayManager").player = &player;
    app->Play();
    EXPECT_TRUE(ScreenOpen("InformationGUI_Qv"));
    EXPECT_TRUE(ScreenOpen("PlayGUI_Qv"));
    EXPECT_TRUE(ScreenOpen("CurrencyGUI_Qv"));
    EXPECT_TRUE(player.IsActivated);
}

TEST_F(AppManager, ARatingIsLoggedWithItsStars) {
    AddAnalytics();
    app->gameObject().SetActive(true);
    StepFrame();  // its start listens to the rate popup
    publisher::RateGUI::OnRate.Invoke(4);
    // Zero stars is sent like any other rating.
    publisher::RateGUI::OnRate.Invoke(0);
    EXPECT_EQ(SentEvents("rate_app"), (std::vector<std::string>{"star=4 ", "star=0 "}));
}

// The testers' key opens the get-money popup, only with the debug shortcuts on.
TEST_F(AppManager, OOpensTheGetMoneyPopupOnlyWithTheDebugShortcuts) {
    app->gameObject().SetActive(true);
    StepFrame();
    engine::Input::SetKeyboardPresent(true);
    // The pass without shortcuts must come first: nothing closes the popup, so one opened by the
    // other pass would still be found.
    for (const bool shortcuts : {false, true}) {
        engine::Input::SetDebugShortcuts(shortcuts);
        testsupport::InputDriver::Press(engine::KeyCode::O);
        StepFrame();
        testsupport::InputDriver::Release(engine::KeyCode::O);
        // The key needs a frame released, so that the next pass sees a fresh press.
        StepFrame();
        EXPECT_EQ(ScreenOpen("GetMoneyGUI_Qv"), shortcuts) << shortcuts;
    }
}

}  // namespace
