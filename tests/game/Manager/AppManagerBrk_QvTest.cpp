/*
 * Checks the app manager as the hub between ads, analytics, music and screens, and then the full
 * start of the game. The smaller tests put it in a scene with just the managers they need, call it
 * or raise the static events it listens to, and read the result from the recorded analytics, the
 * log or the screens that show. The boot test puts the real managers together on one lasting
 * object and follows them from the loading screen through the data and the world scene to play.
 * Screens come from prefabs registered by name, so a test registers those it expects before
 * anything opens them.
 */
#include "game/Manager/AppManagerBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Builders/ScreenTemplate.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/GUI/LoadingGUI.h"
#include "publisher/GUI/RateGUI.h"
#include "support/GameDataTest.h"
#include "support/InputDriver.h"

namespace {
using game::AppManagerBrk_Qv;
using game::GameMode;
using HjExtension::GUI::GUIController;

// Adds to the shared fixture only what concerns screens and worlds; the parameterised fixtures
// below build on it so that they can use the same helpers.
class AppManager : public testsupport::GameDataTest {
protected:
    template <typename T>
    static void RegisterScreen() {
        // The key is "GUI/" followed by the type's simple name, and the screen itself is built
        // when the prefab is instantiated, not here.
        engine::Prefab::Register(
            "GUI/" + std::string(engine::SimpleTypeName<T>()),
            [](engine::GameObject& root) { content::ScreenTemplate::Build<T>(root, false); });
    }
    // Whether the screen of type T has been loaded and shows.
    template <typename T>
    static bool Showing() {
        // Looks only through the screens the controller has already loaded, so asking never opens
        // one. A screen that was not loaded, or whose entry is empty, counts as not showing.
        for (const auto& [name, gui] : GUIController::Ins().instantiatedGUIs) {
            if (name == engine::SimpleTypeName<T>()) return gui && gui->gameObject().activeSelf();
        }
        return false;
    }
    static std::shared_ptr<game::WorldDataBrk_Qv> Roller() {
        auto world = MakeWorld("roller");
        // Of the two flags set here only the second is on, which makes the current mode read as
        // JvMode in the ad events.
        world->IsLvMode = false;
        world->IsJvMode = true;
        return world;
    }
};

TEST_F(AppManager, TagsEveryAdRequestAndShownAdWithTheCurrentMode) {
    AddAnalytics();
    AddLoader(Roller());
    AddAppManager();
    // An event raised while nobody listens is lost, so the manager gets a frame to start before
    // the ad events below.
    StepFrame();
    // The ad type goes into the name of the analytics event, "show_rewarded_ads_mode", while the
    // placement and the has-ads flag become its parameters beside the mode.
    publisher::AdManager::OnCallShowAds.Invoke("rewarded", "unlock_mode_jump", false);
    publisher::AdManager::OnShowAdsSucess.Invoke("interstitial", "close_get_skin");
    EXPECT_EQ(SentEvents("show_rewarded_ads_mode"),
              std::vector<std::string>{"has_ads=False placement=unlock_mode_jump mode=JvMode "});
    EXPECT_EQ(SentEvents("show_interstitial_ads_success_mode"),
              std::vector<std::string>{"placement=close_get_skin mode=JvMode "});
}

TEST_F(AppManager, ReportsButtonClicksAndRatings) {
    AddAnalytics();
    auto& app = AddAppManager();
    StepFrame();
    app.TrackClickEvent("rollershop");
    // Raised directly on the static event, so no rating screen is needed.
    publisher::RateGUI::OnRate.Invoke(4);
    EXPECT_EQ(SentEvents("click_button"), std::vector<std::string>{"id=rollershop "});
    EXPECT_EQ(SentEvents("rate_app"), std::vector<std::string>{"star=4 "});
}

TEST_F(AppManager, ShowNotifyOpensTheNoticeWithItsText) {
    // The notice needs a text component wired to its field, because that is where ShowNotify puts
    // the message.
    engine::Prefab::Register("GUI/NotifyGUIBrk_Qv", [](engine::GameObject& root) {
        auto& notice = content::ScreenTemplate::Build<game::NotifyGUIBrk_Qv>(root, false);
        notice.contentText = &root.AddComponent<engine::Text>();
    });
    auto& app = AddAppManager();
    app.ShowNotify("Full slot!");
    // Opened again just to get hold of it; the text shows that this is the screen ShowNotify
    // filled and not a fresh one.
    auto* notice = GUIController::Ins().Open<game::NotifyGUIBrk_Qv>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->contentText->text, "Full slot!");
    EXPECT_TRUE(Showing<game::NotifyGUIBrk_Qv>());
}

// The day track plays by day and until a world brings its day and night; by night one of the night
// tracks, when there are any.
struct MusicCase {
    const char* name;
    bool dayTime;   // a day/night manager is in the scene
    int savedFlag;  // "forest_is_day_time"; < 0: never saved
    bool nightTracks;
    bool playsDayTrack;
    // The test framework finds this when it prints a parameter and shows the case's name in place
    // of its raw bytes.
    friend void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }
};

class AppManagerMusic : public AppManager, public testing::WithParamInterface<MusicCase> {};

TEST_P(AppManagerMusic, PicksTheTrackOfTheTimeOfDay) {
    const MusicCase& c = GetParam();
    // A new day/night manager starts with a day, so the phase is written after it.
    if (c.dayTime) Add<game::DayTimeManager_Qv>("DayTime");
    if (c.savedFlag >= 0) engine::PlayerPrefs::SetInt("forest_is_day_time", c.savedFlag);
    auto& app = AddAppManager();
    app.bgSound = engine::AudioClip::Create("day", 60.f);
    // A single night clip gives any choice among the night tracks the same answer. Left empty, the
    // list makes a saved night fall back to the day track.
    if (c.nightTracks) app.nightBgSound = {engine::AudioClip::Create("night", 60.f)};
    EXPECT_EQ(app.GetBgMusic()->name(), c.playsDayTrack ? "day" : "night");
}

INSTANTIATE_TEST_SUITE_P(Cases, AppManagerMusic,
                         testing::Values(MusicCase{"FreshInstall", true, -1, true, true},
                                         MusicCase{"SavedDay", true, 1, true, true},
                                         MusicCase{"SavedNight", true, 0, true, false},
                                         MusicCase{"NightWithoutNightTracks", true, 0, false, true},
                                         MusicCase{"NoDayAndNightYet", false, 0, true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Interstitials wait until the player has deposited `LevelShowInter` workers; before that the caller's
// flow goes on at once.
struct InterCase {
    const char* name;
    int stealCount;
    int levelShowInter;
    // The limit is inclusive: two deposits of two ask for an ad, one of two does not, and a limit
    // of 0 asks from the start.
    bool asksForAnAd;
    friend void PrintTo(const InterCase& c, std::ostream* os) { *os << c.name; }
};

class AppManagerInter : public AppManager, public testing::WithParamInterface<InterCase> {};

TEST_P(AppManagerInter, AsksForAnInterstitialOnlyPastTheDepositCount) {
    const InterCase& c = GetParam();
    auto& ads = AddAdManager();
    Add<game::AppRemoteDatasBrk_Qv>("Remote").LevelShowInter = c.levelShowInter;
    Add<game::DataManagerBrk_Qv>("Data").SetStealCount(c.stealCount);
    auto& app = AddAppManager();
    // Waits for the ad service, so that a missing ad can only be the deposit count's doing and not
    // a service that is still starting.
    ASSERT_TRUE(StepUntil([&] { return ads.IsAdsInitialized(); }));
    testsupport::LogCapture log;
    int asked = 0;
    // Adds one for each interstitial request and nothing for other types. The subscription is kept
    // in a local so that it lasts until the final count, and the counter it captures must outlive
    // it.
    auto sub = publisher::AdManager::OnCallShowAds.Subscribe(
        [&](const std::string& type, const std::string&, bool) { asked += type == "interstitial"; });
    bool finished = false;
    app.ShowInter("close_get_skin", [&] { finished = true; });
    EXPECT_EQ(app.CanShowInter(), c.asksForAnAd);
    EXPECT_EQ(log.Count("Can Show inter"), c.asksForAnAd ? 1 : 0);
    // Read straight after the call with no frame between, so without an ad the callback has to run
    // inside ShowInter.
    EXPECT_EQ(finished, !c.asksForAnAd) << "without an ad the flow goes on at once";
    // Returns at once if the callback has already run; otherwise it leaves up to 60 s for the ad
    // to open and close.
    EXPECT_TRUE(StepUntil([&] { return finished; }, 60.0)) << "with one, once it is over";
    EXPECT_EQ(asked, c.asksForAnAd ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppManagerInter,
                         testing::Values(InterCase{"OneDepositOfTwo", 1, 2, false},
                                         InterCase{"TwoDepositsOfTwo", 2, 2, true},
                                         InterCase{"NoDepositsNeeded", 0, 0, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AppManager, ToggleModeShowsOnlyTheModesPlayScreen) {
    RegisterScreen<game::PlayGUIBrk_Qv>();
    RegisterScreen<game::PlayGUI_Jv>();
    RegisterScreen<game::PlayGUI_Qv>();
    auto& app = AddAppManager();
    // JvMode comes twice, so the last pass also shows that a screen hidden by another mode comes
    // back.
    for (GameMode mode : {GameMode::JvMode, GameMode::WqMode, GameMode::LvMode, GameMode::JvMode}) {
        app.ToggleMode(mode);
        StepFrame();
        EXPECT_EQ(Showing<game::PlayGUIBrk_Qv>(), mode == GameMode::LvMode) << ToString(mode);
        EXPECT_EQ(Showing<game::PlayGUI_Jv>(), mode == GameMode::JvMode) << ToString(mode);
        EXPECT_EQ(Showing<game::PlayGUI_Qv>(), mode == GameMode::WqMode) << ToString(mode);
    }
}

// A debug shortcut: a keyboard alone is not enough, the debug shortcuts must be on too.
TEST_F(AppManager, TheOKeyOpensTheGetMoneyPopupOnlyWithAKeyboardAndDebugShortcuts) {
    RegisterScreen<game::GetMoneyGUIBrk_Qv>();
    AddAppManager();
    StepFrame();
    // Both passes run with the debug shortcuts off, so neither may open the popup, whether a
    // keyboard is present or not.
    for (const bool keyboard : {false, true}) {
        engine::Input::SetKeyboardPresent(keyboard);
        testsupport::InputDriver::Press(engine::KeyCode::O);
        StepFrame();
        EXPECT_FALSE(Showing<game::GetMoneyGUIBrk_Qv>()) << "keyboard " << keyboard;
        // The key is let go and a frame passes, so that the next press counts as a new one and not
        // as a key still held down.
        testsupport::InputDriver::Release(engine::KeyCode::O);
        StepFrame();
    }
    // The keyboard is still present from the second pass, so the shortcut setting is the only
    // thing that changes before the last press.
    engine::Input::SetDebugShortcuts(true);
    testsupport::InputDriver::Press(engine::KeyCode::O);
    StepFrame();
    EXPECT_TRUE(Showing<game::GetMoneyGUIBrk_Qv>());
}

// The boot chain on the shipped data lists: the loading screen covers the data and the first world,
// and play begins when it closes.
class AppManagerBoot : public AppManager, public testing::WithParamInterface<bool> {};

TEST_P(AppManagerBoot, LoadsTheCurrentWorldBehindTheLoadingScreenThenPlays) {
    const bool showMode = GetParam();
    // Remote values are strings, and this one is set before the remote config is created, so the
    // config can find it when it fetches.
    services().backend.remoteValues["show_mode"] = showMode ? "true" : "false";
    // Loading the world replaces the scene, so whatever has to live through the boot is marked to
    // survive it: these two, the managers and the player.
    engine::DontDestroyOnLoad(AddRemoteConfig().gameObject());
    engine::DontDestroyOnLoad(AddLogger().gameObject());
    RegisterScreen<game::ModeGUI_Qv>();
    RegisterScreen<game::PlayGUIBrk_Qv>();
    RegisterScreen<game::PlayGUI_Jv>();
    RegisterScreen<game::PlayGUI_Qv>();
    engine::Prefab::Register("GUI/LoadingGUI", [](engine::GameObject& root) {
        auto& screen = content::ScreenTemplate::Build<publisher::LoadingGUI>(root, false);
        screen.loadImage = &root.AddComponent<engine::Image>();
    });
    // The world data names its worker template; a bare one will do here.
    engine::Prefab::Register(content::kWorkerPrefab, [](engine::GameObject&) {});
    content::RegisterCharacterModelPrefabs();  // the workers' bodies
    // The world's manager hands its one house to the gameplay manager, which then counts as set up.
    RegisterScene("LavaWorld", [] {
        auto& house = engine::GameObject::Create("House").AddComponent<game::WorkerHouseBrk_Qv>();
        engine::GameObject::Create("WorldManager")
            .AddComponent<game::WorldManagerBrk_Qv>()
            .houses.emplace_back(&house);
    });
    engine::GameObject& managers = engine::GameObject::Create("Managers");
    // Marked before the managers are added, so all five components on this object outlast the
    // scene change together.
    engine::DontDestroyOnLoad(managers);
    managers.AddComponent<game::AppRemoteDatasBrk_Qv>();
    auto& data = managers.AddComponent<game::DataManagerBrk_Qv>();
    auto& loader = managers.AddComponent<game::WorldLoaderBrk_Qv>();
    auto& app = managers.AddComponent<AppManagerBrk_Qv>();
    managers.AddComponent<game::GameplayManagerBrk_Qv>();
    engine::GameObject& playerObject = engine::GameObject::Create("Player");
    engine::DontDestroyOnLoad(playerObject);
    auto& player = playerObject.AddComponent<game::PlayerBrk_Qv>();

    StepFrame();
    EXPECT_TRUE(Showing<publisher::LoadingGUI>());
    // After one frame the loading screen is up but the data is not in yet, which proves that the
    // screen comes first.
    EXPECT_FALSE(data.IsLoaded);
    EXPECT_EQ(loader.currentWorld, nullptr) << "no world before the data lists are in";
    ASSERT_TRUE(StepUntil([&] { return loader.IsInitialized; }, 5.0));
    EXPECT_EQ(loader.currentWorld->ID, "lava") << "nothing saved: the list's default world";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LavaWorld");
    // The world is ready here while the app is not: the loader finishes first, and the app waits
    // for the loading screen to close.
    EXPECT_FALSE(app.IsInitialized()) << "the loading screen still shows";
    EXPECT_TRUE(player.IsActivated) << "released by the world loader";
    // The loader has already set this flag, so it is cleared to prove that the later check sees
    // the start of play set it again.
    player.IsActivated = false;
    ASSERT_TRUE(StepUntil([&] { return app.IsInitialized(); }, 20.0, 0.05f));
    EXPECT_FALSE(Showing<publisher::LoadingGUI>());
    EXPECT_EQ(Showing<game::ModeGUI_Qv>(), showMode);
    // Without the menu the loaded world's play screen opens, as its card would; with it, the card does.
    EXPECT_EQ(Showing<game::PlayGUIBrk_Qv>(), !showMode);
    // These two belong to other modes than the loaded world's, so they stay away with the menu on
    // or off.
    EXPECT_FALSE(Showing<game::PlayGUI_Jv>());
    EXPECT_FALSE(Showing<game::PlayGUI_Qv>());
    EXPECT_TRUE(player.IsActivated) << "play starts the player";
    // One event for the whole boot, although the loader and the app finish at different moments.
    EXPECT_EQ(SentEvents("complete_load").size(), 1u);
}

// Runs the boot with show_mode false and then true, named MenuOff and MenuOn in the results.
INSTANTIATE_TEST_SUITE_P(ShowMode, AppManagerBoot, testing::Bool(),
                         [](const auto& test) { return test.param ? "MenuOn" : "MenuOff"; });

}  // namespace
