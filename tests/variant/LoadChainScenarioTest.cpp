/*
 * Drives the variant from its boot scene through loading, play and restart, and checks the
 * screens, the player, the camera and the store on the way. The fixture registers the shipped
 * content, and its helpers boot and step to play, close the popup that pauses the game, look up
 * screens by name and read the stored keys straight from the database file. loadPopupSeen gathers
 * sightings over many frames, so a test that watches a second load clears it first. Tests that
 * steer the player call BootToPlay and then CloseInformation before they do.
 */
#include <cmath>
#include <set>
#include <string>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/GUI/RestartGameGUI_Qv.h"
#include "variant/Scripts/GUI/SettingGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {
using variant::AppManager_Qv;
using variant::GameplayManager_Qv;
using variant::WorldLoader_Qv;

// The variant's boot scene on the shipped content, driven to play as a launch would.
class LoadChainScenario : public testsupport::ServicesTest {
protected:
    LoadChainScenario() { content::RegisterAll(); }

    // A screen that cannot be found counts as closed, so this can be asked before the screen has
    // been made.
    static bool ScreenOpen(const char* name) {
        const engine::GameObject* screen = engine::GameObject::Find(name);
        return screen && screen->activeSelf();
    }
    static bool Playing() {
        const AppManager_Qv* app = AppManager_Qv::Ins();
        return app && app->IsInitialized;
    }
    // Boots and steps to play, noting whether the load popup ever showed.
    void BootToPlay() {
        runtime().Boot(content::kVariantBootScene);
        ASSERT_TRUE(StepUntil(
            [this] {
                // Once true the flag stays true, so a popup that opens and closes again before
                // play is still noticed afterwards.
                loadPopupSeen = loadPopupSeen || ScreenOpen("LoadWorldGUI_Qv");
                return Playing();
            },
            30.0));
    }
    // The information popup that play opens pauses the game until it is closed.
    void CloseInformation() {
        HjExtension::GUI::GUIController::Ins().Close<variant::InformationGUI_Qv>();
        // Half a second for the popup to go and the game to run again before a test goes on.
        StepSeconds(0.5);
    }
    // Every key of the store, read from its file.
    static std::set<std::string> StoredKeys() {
        // The keys are read from the file and not from memory, so pending changes have to be
        // written out first.
        engine::PlayerPrefs::Save();
        std::set<std::string> keys;
        sqlite3* db = nullptr;
        // Read-only, so a missing file is an error instead of a new empty database. EXPECT is used
        // because ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(sqlite3_open_v2(engine::PlayerPrefs::Path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &statement, nullptr);
        // If the query could not be prepared, statement is null, the loop ends at once and the set
        // stays empty.
        while (sqlite3_step(statement) == SQLITE_ROW)
            keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // The statement has to go first: sqlite3_close refuses to close a connection that still
        // has one open.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return keys;
    }

    bool loadPopupSeen = false;
};

TEST_F(LoadChainScenario, BootsLoadsTheFirstWorldBehindTheLoadingScreenAndReachesPlay) {
    testsupport::LogCapture log;
    runtime().Boot(content::kVariantBootScene);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), content::kVariantBootScene);
    // Taken in the boot scene and used to the end of the test, across the change to the world's
    // scene; the persistence check below is what allows that.
    auto* player = GameplayManager_Qv::Ins()->player.get();
    ASSERT_NE(player, nullptr);
    StepSeconds(0.5);
    EXPECT_TRUE(ScreenOpen("LoadingGUI"));
    EXPECT_FALSE(player->IsActivated) << "parked while the world loads";
    // Parking puts him far above any floor, so the height alone tells parked from placed.
    EXPECT_GT(player->transform().position().y, 9000.f);
    EXPECT_FALSE(player->Mover()->IsColliderEnabled()) << "his capsule off, so he does not fall meanwhile";
    // Now 1.5 seconds after boot: the world's scene is active, but play has not begun, so he must
    // still be idle.
    StepSeconds(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "VariantTown");
    EXPECT_FALSE(player->IsActivated) << "placed at home, still idle";
    ASSERT_TRUE(StepUntil(
        [this] {
            loadPopupSeen = loadPopupSeen || ScreenOpen("LoadWorldGUI_Qv");
            return Playing();
        },
        30.0));
    EXPECT_FALSE(loadPopupSeen) << "the loading screen covers the first load alone";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "VariantTown");
    EXPECT_EQ(WorldLoader_Qv::CurrentWorld()->ID, "town");
    EXPECT_TRUE(ScreenOpen("PlayGUI_Qv"));
    EXPECT_TRUE(ScreenOpen("CurrencyGUI_Qv"));
    EXPECT_TRUE(ScreenOpen("InformationGUI_Qv"));
    EXPECT_TRUE(player->IsActivated);
    EXPECT_TRUE(player->Mover()->IsColliderEnabled());
    EXPECT_TRUE(player->gameObject().isPersistent());
    const auto& house = GameplayManager_Qv::Ins()->PlayerHouse;
    ASSERT_TRUE(house);
    EXPECT_EQ(house->nameText->text, "YOUR HOUSE");
    // Placed there, and standing on the floor at it (the capsule's skin holds him a hair above).
    const engine::Vector3 offset = player->transform().position() - house->StartPoint->position();
    // Sideways he must be within a millimetre of the start point, while the height may differ by
    // up to 0.1.
    EXPECT_LT(std::hypot(offset.x, offset.z), 1e-3f);
    EXPECT_NEAR(offset.y, 0.f, 0.1f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(LoadChainScenario, PlaysTheSavedWorldOrTheFirstWhenTheSavedOneIsGone) {
    // Each row pairs a saved world id with the scene that must be active in play. "harbour" brings
    // its own scene, while "volcano" names a world that is gone and falls back to the first.
    const std::pair<const char*, const char*> cases[] = {
        {"harbour", "VariantHarbour"}, {"volcano", "VariantTown"}, {"", "VariantTown"}};
    for (const auto& [saved, scene] : cases) {
        SCOPED_TRACE(saved);
        // Each row gets a new start of the game, and its id must be stored before the boot, which
        // is when the world is chosen.
        Relaunch();
        if (*saved) engine::PlayerPrefs::SetString("selected_world_id", saved);
        BootToPlay();
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), scene);
        EXPECT_EQ(runtime().ExceptionCount(), 0);
    }
}

TEST_F(LoadChainScenario, ARestartKeepsOnlyTheOwnedSkinsAndPlaysTheFirstWorldAgain) {
    // Progress in a world other than the first, so that the restart has a choice of world, money
    // and a worker count to wipe, and a return to the first world can be told from staying put.
    engine::PlayerPrefs::SetString("selected_world_id", "harbour");
    engine::PlayerPrefs::SetString("money_harbour", "5|1");
    engine::PlayerPrefs::SetInt("worker_bought_count_h2", 3);
    BootToPlay();
    ASSERT_EQ(engine::SceneManager::GetActiveSceneName(), "VariantHarbour");
    HjExtension::GUI::GUIController::Ins().Close<variant::InformationGUI_Qv>();  // it pauses the game
    const auto skins = variant::DataManager_Qv::Ins()->ShopSkins;
    // The one skin the test gives by hand; its ownership has to outlive the restart, while the
    // keys stored above must not.
    skins->GetData("diver")->Own("");
    StepSeconds(3.0);
    // Proves that play stores more than the test put in, so the short list of keys after the
    // restart means something was removed.
    ASSERT_TRUE(StoredKeys().count("play_time")) << "play has left its marks";

    // Home in the settings, then the restart question's button, as a player would.
    auto& gui = HjExtension::GUI::GUIController::Ins();
    gui.Open<variant::SettingGUI_Qv>()->ClickHome();
    auto* question = gui.Open<variant::RestartGameGUI_Qv>();
    ASSERT_NE(question, nullptr);
    StepSeconds(0.5);  // its show animation
    testsupport::InputDriver::Tap(question->restartGameButton->gameObject());
    StepFrame();
    // The sets must be equal, so one leftover such as "play_time", "money_harbour" or
    // "selected_world_id" fails the test. They are read one frame after the tap, while the play
    // screen is still closed. The courier's keys are there although the test gave only the diver.
    EXPECT_EQ(StoredKeys(), (std::set<std::string>{"FEATURE_OWNED_courier", "FEATURE_OWNED_diver",
                                                   "FEATURE_UNLOCKED_courier", "FEATURE_UNLOCKED_diver",
                                                   "using_item_vskins"}))
        << "only what owning the skins again writes";
    EXPECT_TRUE(skins->GetData("diver")->IsOwned());
    EXPECT_FALSE(ScreenOpen("PlayGUI_Qv")) << "closed until the world is in";
    // The flag may hold a sighting from the boot, and only the load after the restart is of
    // interest here.
    loadPopupSeen = false;
    // Waits for the play screen and not for Playing(), which tells of the app's first start and
    // not of this second load.
    ASSERT_TRUE(StepUntil([this] {
        loadPopupSeen = loadPopupSeen || ScreenOpen("LoadWorldGUI_Qv");
        return ScreenOpen("PlayGUI_Qv");
    }));
    EXPECT_TRUE(loadPopupSeen) << "a later load opens the load popup";
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "VariantTown");
    EXPECT_EQ(WorldLoader_Qv::CurrentWorld()->Money().ToString(), "20") << "a fresh player's";
    EXPECT_TRUE(ScreenOpen("CurrencyGUI_Qv"));
    EXPECT_TRUE(GameplayManager_Qv::Ins()->player->IsActivated);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(LoadChainScenario, InPlayTheMoveActionWalksThePlayerUnderTheCameraThatFollowsHim) {
    BootToPlay();
    CloseInformation();
    variant::Player_Qv* player = GameplayManager_Qv::Ins()->player.get();
    const engine::Vector3 from = player->transform().position();
    // Held until it is set again, so he walks for the whole second that follows.
    testsupport::InputDriver::SetMove({0.f, 1.f});
    StepSeconds(1.0);
    const engine::Vector3 to = player->transform().position();
    // Height is left out, so a fall or a step up cannot pass for walking.
    EXPECT_GT(std::hypot(to.x - from.x, to.z - from.z), 3.f) << "through the play screen's joystick";
    const auto* rig = variant::VirtualCameraController_Qv::Ins();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->isDisabled);
    // The camera's target is the player's rotator, not his root transform.
    EXPECT_TRUE(rig->IsFollowing(&player->Rotator_Qv()->transform()));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 55.f) << "the middle of the lens range by default";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

TEST_F(LoadChainScenario, APositionResetIsRefusedWhileAWorkerIsCarriedAndOtherwiseSendsThePlayerHome) {
    BootToPlay();
    CloseInformation();
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    variant::Player_Qv* player = gameplay->player.get();
    // A bare worker made in code is enough, as the refusal depends on what the collector holds and
    // not on a purchase.
    auto& worker = engine::GameObject::Create("Worker").AddComponent<variant::Worker_Qv>();
    player->WorkerCollector_Qv()->Collect(&worker);
    // He is walked away from home first, or a reset that did nothing would look the same as one
    // that worked.
    testsupport::InputDriver::SetMove({0.f, 1.f});
    StepSeconds(1.0);
    testsupport::InputDriver::SetMove({});
    StepFrames(2);
    const engine::Vector3 away = player->transform().position();
    // Made just before the call, so messages from the boot and the walk are not in it.
    testsupport::LogCapture log;
    gameplay->RefreshPosition();
    // An exact comparison is fine: no frame is stepped after the call, so only the call itself
    // could have moved him.
    EXPECT_EQ(player->transform().position(), away);
    EXPECT_TRUE(log.Contains("Cant reset position!"));
    // With the worker handed off, the same call has to go through.
    player->WorkerCollector_Qv()->Pop();
    gameplay->RefreshPosition();
    const engine::Vector3 home = gameplay->PlayerHouse->StartPoint->position();
    const engine::Vector3 at = player->transform().position();
    // Confirms that the walk took him more than 3 from home, which gives the next check its
    // weight.
    EXPECT_GT(std::hypot(away.x - home.x, away.z - home.z), 3.f);
    EXPECT_LT(std::hypot(at.x - home.x, at.z - home.z), 1e-3f);
}

}  // namespace
