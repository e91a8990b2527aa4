/*
 * Tests the booster buttons and the count-down display they show while a booster runs. The
 * count-down is first tried alone on a bare object, for its text, its end callback and its fill
 * bar. The BoosterButtons fixture then builds the content's buttons over a world, a player and a
 * booster manager with a rewarded video loaded. A press either spends stock or plays a video, and
 * the tests follow the result through the button's labels, the player's flags, the sent events and
 * the ad log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/Builders/BoosterButtons.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GUI/BoosterButtonBrk_Qv.h"
#include "game/GUI/BoosterButton_Qv.h"
#include "game/GUI/CountDownGroupBrk_Qv.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::CountDownGroupBrk_Qv;

struct CountDownCase {
    const char* name;
    bool minuteFormat;
    // Counted after one extra frame, so the cases keep clear of the exact whole seconds.
    double after;  // seconds into a 15 s count-down
    const char* shown;
};
class CountDownText : public testsupport::EngineTest, public testing::WithParamInterface<CountDownCase> {};

TEST_P(CountDownText, ShowsTheWholeSecondsLeftRoundedUp) {
    const auto& c = GetParam();
    auto& go = engine::GameObject::Create("CountDown");
    auto& countDown = go.AddComponent<CountDownGroupBrk_Qv>();
    countDown.timeText = go.AddComponent<engine::Text>();
    countDown.suffixes = "s";
    countDown.minuteFormat = c.minuteFormat;
    bool finished = false;
    // The text, suffix and format are set before the start. The callback writes to a local
    // variable, which outlives the count-down because the test steps time itself.
    countDown.CountDown(15.f, [&] { finished = true; });
    StepFrame();
    StepSeconds(c.after);
    EXPECT_EQ(countDown.timeText->text, c.shown);
    // Of the cases below only the one at 15.5 seconds expects the callback; at 14.5 seconds it
    // must not have run yet.
    EXPECT_EQ(finished, c.after > 15.0);
}

// Rounding up means 14.1 seconds left still reads 15s, 13.9 reads 14s and 0.5 reads 1s, so 0s
// appears only when the time is over.
INSTANTIATE_TEST_SUITE_P(Cases, CountDownText,
                         testing::Values(CountDownCase{"Start", false, 0.0, "15s"},
                                         CountDownCase{"FirstSecond", false, 0.9, "15s"},
                                         CountDownCase{"SecondSecond", false, 1.1, "14s"},
                                         CountDownCase{"LastSecond", false, 14.5, "1s"},
                                         CountDownCase{"End", false, 15.5, "0s"},
                                         CountDownCase{"MinutesAtStart", true, 0.0, "00:15s"}),
                         [](const auto& test) { return std::string(test.param.name); });

using CountDownFill = testsupport::EngineTest;

TEST_F(CountDownFill, AUseOfNoLengthLeavesAnEmptyBar) {
    auto& go = engine::GameObject::Create("CountDown");
    auto& countDown = go.AddComponent<CountDownGroupBrk_Qv>();
    countDown.progressImage = go.AddComponent<engine::Image>();
    // Elapsed time over a length of zero would be 0/0, which is not a number, so this length needs
    // an answer of its own. The null callback has to be accepted too.
    countDown.CountDown(0.f, nullptr);
    StepSeconds(0.5);
    EXPECT_FALSE(std::isnan(countDown.progressImage->fillAmount()));
    EXPECT_FLOAT_EQ(countDown.progressImage->fillAmount(), 0.f);
}

// The real booster buttons of the content over a world's booster manager, the gameplay manager's
// player and a ready ad service.
class BoosterButtons : public testsupport::GameDataTest {
protected:
    BoosterButtons() {
        content::RegisterAll();
        AddAnalytics();
        AddLoader(MakeWorld("lava"));
        player = engine::Instantiate<game::PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        // Set before the booster manager is added, so the boosters find the content's player
        // through the gameplay manager.
        gameplay.player = player;
        manager = &Add<game::BoosterManagerBrk_Qv>("Boosters");
        EXPECT_TRUE(StepUntil(
            [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); },
            20.0));
        EXPECT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
        // Built last, once the world, the player, the manager and a loaded video are there for the
        // buttons to use.
        content::BuildBoosterButtons(hud);
        content::BuildShieldButton(hud);
        StepFrame();
    }
    game::BoosterButtonBrk_Qv* Button(const std::string& id) {
        // Buttons without a booster are skipped. An unknown id gives null, which the tests assert
        // against before using the result.
        for (auto* button : engine::FindObjectsOfType<game::BoosterButtonBrk_Qv>(true))
            if (button->booster && button->booster->ID == id) return button;
        return nullptr;
    }
    // Looks at the whole parent chain through activeInHierarchy. A null reference counts as not
    // shown.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    std::string LastVideoPlacement() {
        const auto shows = ReadLines(engine::AdMediation::kFile, "show");
        // An empty string stands for no video shown so far, as back() on an empty list would be
        // undefined.
        return shows.empty() ? "" : shows.back()["placement"].get<std::string>();
    }

    publisher::AdManager& ads = AddAdManager();
    game::GameplayManagerBrk_Qv& gameplay = Add<game::GameplayManagerBrk_Qv>("Gameplay");
    game::PlayerBrk_Qv* player = nullptr;  // the content's, whose jump the double jump raises
    game::BoosterManagerBrk_Qv* manager = nullptr;
    engine::GameObject& hud = engine::GameObject::Create("Hud");
};

TEST_F(BoosterButtons, AClickSpendsTheStockThenTheNextGoesToAVideo) {
    auto* button = Button("speed_up");
    ASSERT_NE(button, nullptr);
    button->booster->SetQuantity(1);
    EXPECT_EQ(button->countText->text, "x1");
    EXPECT_FALSE(Shown(button->ads.get()));

    // The checks up to the event run without a frame in between, so the stock, the badge, the
    // player's speed flag and the use event must all change within the press.
    button->rewardButton->Press();
    EXPECT_EQ(button->booster->Quantity(), 0);
    EXPECT_TRUE(Shown(button->ads.get())) << "the badge follows the quantity event";
    EXPECT_FALSE(Shown(button->countText.get()));
    EXPECT_TRUE(player->IsSpeedUp);
    EXPECT_TRUE(Shown(button->useGroup.get()));
    EXPECT_EQ(SentEvents("use_booster").back(), "id=speed_up placement=button mode=LvMode ");

    const int usesBefore = static_cast<int>(SentEvents("use_booster").size());
    // The stock is now 0, so this press plays a video. The booster is used once more when it ends,
    // without the stock going to 1 or below 0.
    button->rewardButton->Press();
    StepSeconds(8.0);
    EXPECT_EQ(LastVideoPlacement(), "click_booster_speed_up");
    EXPECT_EQ(static_cast<int>(SentEvents("use_booster").size()), usesBefore + 1);
    EXPECT_EQ(button->booster->Quantity(), 0) << "a paid video leaves the stock alone";
}

TEST_F(BoosterButtons, TheCountDownRunsWhileTheBoosterDoesAndTheGroupHidesAtItsEnd) {
    auto* button = Button("double_jump");
    ASSERT_NE(button, nullptr);
    button->booster->SetQuantity(1);
    button->rewardButton->Press();
    StepSeconds(1.5);
    // With a use of 30 seconds, 28.5 are left here and round up to 29. The 29 seconds stepped
    // below bring the total to 30.5, just past the end.
    EXPECT_EQ(button->countDown->timeText->text, "29s");
    EXPECT_TRUE(player->IsDoubleJump);
    StepSeconds(29.0);
    EXPECT_FALSE(Shown(button->useGroup.get()));
    EXPECT_FALSE(player->IsDoubleJump);
}

TEST_F(BoosterButtons, TheLavaFreezeCountsDownTheRemoteFreezeTime) {
    auto* button = Button("stop_lava");
    ASSERT_NE(button, nullptr);
    // A value that must not show up: if the freeze counted down the booster's own time, the text
    // would read 40s and not 15s.
    button->booster->TimeUse = 40;
    button->booster->SetQuantity(1);
    button->rewardButton->Press();
    StepFrame();
    EXPECT_EQ(button->countDown->timeText->text, "15s");
}

TEST_F(BoosterButtons, TheShieldButtonSellsAShieldOnlyWhenThereIsNoneAndFlashesOnAHit) {
    auto* shield = engine::FindObjectOfType<game::BoosterButton_Qv>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->text->text, "Shield");
    EXPECT_TRUE(Shown(shield->adsImg.get()));

    shield->boosterBtn->Press();
    StepSeconds(8.0);
    EXPECT_EQ(LastVideoPlacement(), "ui_get_shield");
    EXPECT_EQ(shield->text->text, "1");
    EXPECT_FALSE(Shown(shield->adsImg.get()));
    // Waits as long as the purchase above took, so a second video would have had time to raise the
    // stock to 2.
    shield->boosterBtn->Press();
    StepSeconds(8.0);
    EXPECT_EQ(shield->booster->Quantity(), 1) << "a click with stock does nothing";

    shield->booster->SetQuantity(2);
    // The manager is given the very booster the button displays, so that removing a shield reaches
    // this button.
    manager->shieldBooster = shield->booster;
    manager->RemoveShield();
    EXPECT_TRUE(Shown(shield->boosterShow.get()));
    // The hit triggers the banner but is not expected to lower the displayed stock.
    EXPECT_EQ(shield->text->text, "2");
    StepSeconds(1.5);
    EXPECT_FALSE(Shown(shield->boosterShow.get())) << "the banner hides at its animation's end";
}

}  // namespace
