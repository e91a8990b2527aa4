/*
 * Boots the real game under the autoplay, once for each listed world, and checks that it gets
 * there and buys an upgrade. The test waits in stages: for the scene, for the gameplay manager,
 * and, after money is handed out, for the saved level to rise and the popup to close. PlayUntil
 * drives the frames throughout. The player is built in the test body because its options come from
 * the parameter.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/AutoPlay/AutoPlayer.h"
#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "support/InputDriver.h"
#include "support/ServicesTest.h"

namespace {

struct WorldCase {
    const char* id;
    const char* scene;
    const char* levelKey;  // a saved level the world's upgrade window raises
};

class AutoPlayModes : public testsupport::ServicesTest, public testing::WithParamInterface<WorldCase> {
protected:
    AutoPlayModes() { content::RegisterAll(); }
    // Checks the condition after each frame and returns false once the given unscaled seconds run
    // out, so a paused game cannot hang the test. The player must have been built before the first
    // call.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::unscaledTimeAsDouble() + seconds;
        while (engine::Time::unscaledTimeAsDouble() < end) {
            StepFrame();
            player->AfterFrame();
            if (done()) return true;
        }
        return false;
    }
    std::optional<app::AutoPlayer> player;
};

// The saved world is the lava one; the autoplay picks the asked world's card, and once the money pays
// it opens the HUD's upgrade window, buys a row and closes it.
TEST_P(AutoPlayModes, PlaysTheChosenWorldFromTheMenuAndBuysAnUpgradeThroughItsWindow) {
    const WorldCase& c = GetParam();
    player.emplace(testsupport::InputDriver::Service(), app::live::Behaviours({.firstWorld = c.id}));
    runtime().Boot(content::kBootScene);
    ASSERT_TRUE(PlayUntil([&] { return engine::SceneManager::GetActiveSceneName() == c.scene; }, 20.0));
    ASSERT_TRUE(PlayUntil([] { return game::GameplayManagerBrk_Qv::Initialized(); }, 10.0));
    game::WorldLoaderBrk_Qv::CurrentWorld()->SetMoney(foundation::BigNumber(1e6));
    // The default of 0 makes a level that was never saved count as not yet bought.
    EXPECT_TRUE(PlayUntil([&] { return engine::PlayerPrefs::GetInt(c.levelKey, 0) > 0; }, 15.0));
    EXPECT_TRUE(PlayUntil([] { return !HjExtension::GUI::BasePopupGUI::HasOpeningPopup(); }, 10.0))
        << "the window is closed again";
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_EQ(game::WorldLoaderBrk_Qv::CurrentWorld()->ID, c.id);
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}
// The world's id becomes part of the test's name, so ids must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, AutoPlayModes,
                         testing::Values(WorldCase{"jump", "JumpWorld", "jump_values_wq"},
                                         WorldCase{"roller", "RollerWorld", "stats_level_speed"}),
                         [](const testing::TestParamInfo<WorldCase>& p) { return std::string(p.param.id); });

}  // namespace
