/*
 * Boots the game to the mode menu and checks what picking a world does. The menu must open with
 * time stopped, and a card's play button must close it, start time again, show that world's screen
 * and save the choice. The fixture waits for the boot to finish and keeps the menu, and Card finds
 * a world's entry in it by ID. Taps go through the input driver, so the button wiring is tested
 * too.
 */
#include "game/GUI/ModeGUI_Qv.h"

#include <cmath>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {
using testsupport::InputDriver;

// The real boot up to play, with the mode menu open over the saved world.
class ModeMenu : public testsupport::ServicesTest {
protected:
    ModeMenu() {
        content::RegisterAll();
        runtime().Boot(content::kBootScene);
        EXPECT_TRUE(StepUntil([] { return game::AppManagerBrk_Qv::Ins()->IsInitialized(); }, 30.0, 0.05f));
        menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
        StepFrame();  // the cards bind their buttons when they start
    }
    // Cards are matched by the ID of the world they hold, not by position, so reordering the menu
    // does not disturb the tests. Empty entries are skipped, and an unknown ID gives null.
    game::ModeItem_Qv* Card(const std::string& worldId) const {
        for (const auto& card : menu->listItem->usingItems) {
            if (card && card->HoldingData()->ID == worldId) return card.get();
        }
        return nullptr;
    }
    // False both for a screen that does not exist and for one hidden by itself or by a parent, so
    // a null search result can be passed straight in.
    static bool Showing(const engine::Component* screen) {
        return screen && screen->gameObject().activeInHierarchy();
    }

    game::ModeGUI_Qv* menu = nullptr;
};

TEST_F(ModeMenu, OpensPausedOverTheWorldWhoseHouseIsThePlayers) {
    ASSERT_TRUE(Showing(menu));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(menu->listItem->usingItems.size(), 3u) << "one card a world";
    ASSERT_NE(game::GameplayManagerBrk_Qv::Ins()->PlayerHouse, nullptr);
    EXPECT_EQ(game::GameplayManagerBrk_Qv::Ins()->PlayerHouse->type, game::HouseType::Player_Qv);
}

TEST_F(ModeMenu, TappingACardsPlayButtonSwitchesTheScreenSavesTheWorldAndLoadsIt) {
    game::ModeItem_Qv* roller = Card("roller");
    ASSERT_NE(roller, nullptr);
    InputDriver::Tap(roller->playButton->gameObject());
    StepSeconds(0.5);
    EXPECT_FALSE(Showing(menu));
    EXPECT_EQ(engine::Time::timeScale(), 1.f) << "closing the menu resumes the game";
    EXPECT_TRUE(Showing(engine::FindObjectOfType<game::PlayGUI_Jv>()));
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id", ""), "roller");
    // The scene's name can be right before its house has registered itself, so the two are waited
    // for one after the other. PlayerHouse is read only once it is set.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveSceneName() == "RollerWorld"; }, 5.0));
    ASSERT_TRUE(StepUntil([] { return game::GameplayManagerBrk_Qv::Ins()->PlayerHouse != nullptr; }, 5.0));
    StepSeconds(1.0);
    const game::WorkerHouseBrk_Qv* home = game::GameplayManagerBrk_Qv::Ins()->PlayerHouse.get();
    ASSERT_TRUE(home && home->StartPoint);
    ASSERT_NE(game::PlayerBrk_Qv::Ins(), nullptr);
    const engine::Vector3 at = game::PlayerBrk_Qv::Ins()->transform().position();
    const engine::Vector3 start = home->StartPoint->position();
    // Only the distance on the ground counts, as the height y is left out. An offset of 0.6 on
    // both axes gives about 0.85 and passes; 0.8 on both gives about 1.13 and fails.
    EXPECT_LT(std::hypot(at.x - start.x, at.z - start.z), 1.f) << "the player stands at his new house";
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// Lava is the world already running, so the tap should only put the menu away and bring up lava's
// own play screen, with the scene and the saved choice both on lava afterwards.
TEST_F(ModeMenu, PlayingTheCurrentWorldReloadsNothing) {
    InputDriver::Tap(Card("lava")->playButton->gameObject());
    StepSeconds(3.0);
    EXPECT_FALSE(Showing(menu));
    EXPECT_TRUE(Showing(engine::FindObjectOfType<game::PlayGUIBrk_Qv>()));
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "LavaWorld");
    EXPECT_EQ(engine::PlayerPrefs::GetString("selected_world_id", ""), "lava");
}

}  // namespace
