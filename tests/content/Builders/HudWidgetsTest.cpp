/*
 * Builds single HUD widgets on a canvas and checks how they follow the game data behind them. The
 * fixture registers the content and supplies a current world with money, and a test adds a data
 * manager where its widget reads one. The usual path is to build the widget, step a frame so it
 * starts, change the data and read the widget's text, fill or slider. Some updates are expected
 * after another frame, others straight after the call.
 */
#include "content/Builders/HudWidgets.h"

#include <gtest/gtest.h>

#include "content/Builders/HudButton.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/GUI/ButtonTutorialBrk_Qv.h"
#include "game/GUI/CoinBarBrk_Qv.h"
#include "game/GUI/JumpBar_Qv.h"
#include "game/GUI/JumpIconBrk_Qv.h"
#include "game/GUI/SettingGroup_Qv.h"
#include "game/GUI/StrengthExpBar_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

// The content's widgets on an overlay canvas, over a current world with 50 money.
class HudWidget : public testsupport::GameDataTest {
protected:
    HudWidget() {
        content::RegisterAll();
        AddLoader(world);
        AddAppManager();
        canvas.AddComponent<engine::Canvas>();
    }
    // Counts the coins in flight by the icon objects that exist, so a landed coin has to be gone
    // from the search to stop counting.
    static int Flying() { return static_cast<int>(engine::FindObjectsOfType<game::JumpIconBrk_Qv>().size()); }

    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
};

TEST_F(HudWidget, CoinBarShowsEveryGainAndFliesOneCoinPerQuantityEvenWhilePaused) {
    game::CoinBarBrk_Qv& bar = content::BuildCoinBar(canvas, {0.f, 800.f});
    StepFrame();
    EXPECT_EQ(bar.coinText->text, BigNumber(50.0).ToString());
    world->Get(BigNumber(25.0), 0);
    StepFrame();
    EXPECT_EQ(bar.coinText->text, BigNumber(75.0).ToString());
    EXPECT_EQ(Flying(), 0) << "a gain without coins flies none";

    // With the time scale at zero, only real time moves on, so coins that still land prove their
    // flight does not run on scaled time.
    engine::Time::SetTimeScale(0.f);
    world->Get(BigNumber(25.0), 5);
    StepFrame();
    EXPECT_EQ(Flying(), 5);
    // The two waits bracket the landings: 0.9 s is short of the first at 1 s, and 0.9 + 0.8 = 1.7
    // s is past the fifth at 1.6 s.
    StepSeconds(0.9);
    EXPECT_EQ(Flying(), 5) << "the first lands after a second";
    StepSeconds(0.8);
    EXPECT_EQ(Flying(), 0) << "the fifth after 1.6 s of real time";
}

TEST_F(HudWidget, StrengthExpOfNothingShowsAnEmptyBar) {
    game::StrengthExpBar_Qv& bar = content::BuildStrengthExpBar(canvas, {0.f, 0.f});
    // Zero out of zero has no ratio, so the bar must settle on an empty fill instead of a
    // division's result. The second call gives the ordinary case, 30 / 120 = 0.25.
    bar.UpdateProgress(BigNumber(0.0), BigNumber(0.0));
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount(), 0.f);
    EXPECT_EQ(bar.currentText->text, "$" + BigNumber(0.0).RoundString(1) + "/");
    EXPECT_EQ(bar.requireText->text, "$" + BigNumber(0.0).RoundString(1));
    bar.UpdateProgress(BigNumber(30.0), BigNumber(120.0));
    EXPECT_FLOAT_EQ(bar.progressImage->fillAmount(), 0.25f);
    // Levels are counted from zero in the data and from one on screen, so level 0 reads as 1.
    bar.UpdateLevel(0);
    EXPECT_EQ(bar.levelText->text, "Lv.1");
}

TEST_F(HudWidget, JumpBarShowsThreePerClaimedRebirth) {
    auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
    ASSERT_TRUE(StepUntil([&] { return data.IsLoaded; }));
    ASSERT_GE(data.Rebirth->Datas.size(), 2u);
    game::JumpBar_Qv& bar = content::BuildJumpBar(canvas, {0.f, 0.f});
    StepFrame();
    EXPECT_EQ(bar.jumpText->text, "0");
    data.Rebirth->Datas[0]->Claim();
    data.Rebirth->Datas[1]->Claim();
    // No frame is stepped after this, so the bar has to refresh within the change notification
    // itself. Two claimed rebirths at three each give the 6.
    data.SetJump(data.Jump() + 1);  // what a claim does, and what the bar listens to
    EXPECT_EQ(bar.jumpText->text, "6");
}

TEST_F(HudWidget, AButtonTutorialDoneOnceNeverShowsAgain) {
    auto& button = content::HudButton(canvas, "Button", {0.f, 0.f});
    game::ButtonTutorialBrk_Qv& first = content::BuildButtonTutorial(button, "rebirth");
    StepFrame();
    ASSERT_TRUE(first.tutorial->activeSelf());
    button.Press();
    StepFrame();
    EXPECT_FALSE(first.tutorial->activeSelf());
    // The finished state is stored under a key ending in the tutorial's id, which is how a second
    // tutorial with the same id finds it and one with another id does not.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_done_rebirth", 0), 1);

    // A later session's screen, built anew over the same store.
    auto& again = content::HudButton(canvas, "Button", {0.f, 0.f});
    game::ButtonTutorialBrk_Qv& second = content::BuildButtonTutorial(again, "rebirth");
    StepFrame();
    EXPECT_FALSE(second.tutorial->activeSelf());
    game::ButtonTutorialBrk_Qv& other =
        content::BuildButtonTutorial(content::HudButton(canvas, "Button", {0.f, 0.f}), "shop");
    StepFrame();
    EXPECT_TRUE(other.tutorial->activeSelf()) << "each id on its own";
}

TEST_F(HudWidget, SettingSliderStartsOnTheSavedViewAngleAndWritesOnlyChanges) {
    auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
    // Stored before the counter subscribes, so this write is not among the counted changes.
    data.SetFOVSeting(0.3f);
    int changes = 0;
    const auto counting = game::DataManagerBrk_Qv::OnChangeFOV.Subscribe([&](float) { ++changes; });
    game::SettingGroup_Qv& group = content::BuildSettingGroup(canvas, {0.f, 0.f});
    StepFrame();
    EXPECT_FLOAT_EQ(group.fovSetting->value(), 0.3f);
    EXPECT_EQ(changes, 0) << "taking the saved value writes nothing back";
    // Moving the slider goes the other way, from widget to data, and must be announced exactly
    // once.
    group.fovSetting->SetValue(0.8f);
    EXPECT_FLOAT_EQ(data.FOVSeting(), 0.8f);
    EXPECT_EQ(changes, 1);
}

}  // namespace
