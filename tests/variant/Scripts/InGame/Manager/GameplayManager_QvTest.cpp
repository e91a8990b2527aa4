/*
 * Tests the gameplay manager with a player and a data manager beside it: the play time kept across
 * runs, what a death reports and which screen it opens, the replay event and the debug key
 * shortcuts. Time passes only as frames are stepped, and a time scale of 0 tells scaled time from
 * real time. The manager listens to the player only once the data lists are in, so the death test
 * steps some frames before it raises a death.
 */
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "support/InputDriver.h"
#include "support/VariantTest.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace {
using testsupport::InputDriver;
using variant::GameplayManager_Qv;

// The gameplay manager with its player and the shipped data lists, as on the variant's boot scene.
class GameplayManager : public testsupport::VariantTest {
protected:
    // The content is registered before any manager is added, and the player is assigned before the
    // first frame is stepped, so the gameplay manager has both when its frame work begins.
    GameplayManager() {
        content::RegisterAll();
        Add<variant::DataManager_Qv>("DataManager");
        player = &Add<variant::Player_Qv>("Player");
        gameplay = &Add<GameplayManager_Qv>("GameplayManager");
        gameplay->player = player;
    }
    // A screen that was never created and one that exists but is inactive both count as closed.
    static bool ScreenOpen(const char* name) {
        const engine::GameObject* screen = engine::GameObject::Find(name);
        return screen && screen->activeSelf();
    }

    variant::Player_Qv* player = nullptr;
    GameplayManager_Qv* gameplay = nullptr;
};

TEST_F(GameplayManager, PlayTimeCountsScaledSecondsAcrossRunsAndStopsWhileTheGameIsPaused) {
    // Stands for 100 seconds saved by an earlier run, so 10 seconds of play must give 110.
    engine::PlayerPrefs::SetInt("play_time", 100);
    std::vector<float> written;
    auto sub = GameplayManager_Qv::OnUpdatePlayTime.Subscribe([&](float total) { written.push_back(total); });
    // The extra 0.05 s puts the tenth whole second inside the step despite rounding.
    StepSeconds(10.05);
    EXPECT_EQ(gameplay->PlayTime(), 110);
    EXPECT_EQ(written.back(), 110.f) << "raised with each new total";
    // Counts this run only: 10, without the 100 saved before.
    EXPECT_EQ(gameplay->TimeDay, 10);
    EXPECT_NEAR(gameplay->playTime, 10.05f, 0.05f);

    foundation::HjEManager::Ins().Pause();  // a pausing popup
    StepSeconds(30.0);
    EXPECT_EQ(gameplay->PlayTime(), 110) << "the saved play time stops at time scale 0";
    EXPECT_NEAR(gameplay->playTime, 10.05f, 0.05f);
    foundation::HjEManager::Ins().UnPause();
    // The run stands at 10.05 s, so two more seconds reach 12.05 and the saved total becomes 112.
    // The 30 paused seconds add nothing.
    StepSeconds(2.0);
    EXPECT_EQ(gameplay->PlayTime(), 112);
}

TEST_F(GameplayManager, ADeathIsReportedWithUnknownsAndOpensTheDeathScreenTwoRealSecondsLater) {
    AddAnalytics();
    StepSeconds(0.5);  // the data is in: the manager listens to the player
    engine::Time::SetTimeScale(0.f);
    // The empty location and the ground name that was never set are both reported as "unknown".
    // The false flag leads to the plain death screen, the true one further down to the revive
    // screen.
    player->OnDie.Invoke("", false);
    // 1.9 s and then 2.1 s lie on either side of the two second delay.
    StepSeconds(1.9);
    EXPECT_FALSE(ScreenOpen("RipGUI_Qv"));
    StepSeconds(0.2);
    EXPECT_TRUE(ScreenOpen("RipGUI_Qv")) << "on real time, so a paused game gets it too";
    EXPECT_FALSE(ScreenOpen("ReviveGUI_Qv"));
    // The report writes this name as "moving_platform_2": lower case, spaces turned into
    // underscores and the "#" dropped.
    player->LastStandingGroundName = "Moving Platform #2";
    player->OnDie.Invoke("bot", true);
    StepSeconds(2.1);
    EXPECT_TRUE(ScreenOpen("ReviveGUI_Qv")) << "a death that may be revived offers the revive";
    EXPECT_EQ(SentEvents("player_die"),
              (std::vector<std::string>{"location=unknown last_stand_ground=unknown ",
                                        "location=bot last_stand_ground=moving_platform_2 "}));
}

TEST_F(GameplayManager, TheReplayIsAnnounced) {
    int replays = 0;
    auto sub = GameplayManager_Qv::OnReplay.Subscribe([&] { ++replays; });
    gameplay->Replay();
    EXPECT_EQ(replays, 1);
}

// The debug shortcuts act only where a keyboard is present.
struct ShortcutCase {
    const char* name;
    std::vector<engine::KeyCode> held;
    engine::KeyCode pressed;  // pressed after the held keys
    float timeScale;
    // The world's money as its display text after both passes, starting from 50.
    const char* money;
    friend void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.name; }
};
class GameplayShortcuts : public GameplayManager, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(GameplayShortcuts, ActOnlyWithAKeyboard) {
    const ShortcutCase& c = GetParam();
    ASSERT_TRUE(StepUntil([] { return variant::DataManager_Qv::Ins()->IsLoaded; }));
    auto& loader = Add<variant::WorldLoader_Qv>("WorldLoader");
    // The world is assigned directly, so the shortcuts have money to add to without a scene being
    // loaded.
    loader.currentWorld = MakeWorld("town");
    // The first pass has no keyboard and must change nothing, the second must act. Both use the
    // same world, so the final amounts also prove that the shortcut acted exactly once.
    for (int keyboard = 0; keyboard < 2; ++keyboard) {
        InputDriver::Service().SetKeyboardPresent(keyboard == 1);
        InputDriver::Service().SetDebugShortcuts(true);
        // Held keys go down one frame before the digit, so they already count as held in the frame
        // that sees the digit pressed.
        for (engine::KeyCode key : c.held) InputDriver::Press(key);
        StepFrame();
        InputDriver::Press(c.pressed);
        StepFrame();
        InputDriver::Release(c.pressed);
        for (engine::KeyCode key : c.held) InputDriver::Release(key);
        // This frame lets the releases register, so the second pass starts with every key up.
        StepFrame();
        if (keyboard == 0) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f) << "no keyboard, no shortcut";
            EXPECT_EQ(loader.currentWorld->Money().ToString(), "50");
        }
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
    EXPECT_EQ(loader.currentWorld->Money().ToString(), c.money);
}

std::string CaseName(const testing::TestParamInfo<ShortcutCase>& info) { return info.param.name; }
using engine::KeyCode;
// 50 plus a thousand is 1050, shown as "1.05K". After a million or a billion the 50 vanishes in
// the rounding to two decimals.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameplayShortcuts,
    testing::Values(ShortcutCase{"FAnd1Slows", {KeyCode::F}, KeyCode::Alpha1, 0.1f, "50"},
                    ShortcutCase{"FAnd3Hurries", {KeyCode::F}, KeyCode::Alpha3, 15.f, "50"},
                    ShortcutCase{"CAnd1GivesAThousand", {KeyCode::C}, KeyCode::Alpha1, 1.f, "1.05K"},
                    ShortcutCase{"CAnd2GivesAMillion", {KeyCode::C}, KeyCode::Alpha2, 1.f, "1.00M"},
                    ShortcutCase{"CAnd3GivesABillion", {KeyCode::C}, KeyCode::Alpha3, 1.f, "1.00B"},
                    ShortcutCase{"ADigitAloneDoesNothing", {}, KeyCode::Alpha2, 1.f, "50"}),
    CaseName);

}  // namespace
