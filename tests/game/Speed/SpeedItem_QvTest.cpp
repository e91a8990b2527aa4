/*
 * Tests the speed upgrade rows of two worlds, their price ladder and their two ways to pay, and
 * the play time label. A row is built with its widgets in place and then given a frame to start;
 * after that a test sets the money, presses a button through its click event and reads back the
 * level, the money and the texts. The ad test runs the real sequence of ad service, video and
 * reward, so it has to wait for each stage.
 */
#include "game/Speed/SpeedItem_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdMediation.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/GUI/TimeDisplayBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/GameplayTime_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Speed/SpeedItem_Wq.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

// A speed row with its texts and both pay buttons.
template <typename Row>
Row& MakeRow(int speedValue, int adsPrice = 3) {
    // Each widget gets a game object of its own, so hiding the ad button leaves the row and its
    // texts active.
    engine::GameObject& go = engine::GameObject::Create("Row");
    Row& row = go.AddComponent<Row>();
    row.SpeedValue = speedValue;
    row.adsPrice = adsPrice;
    row.Claim = &engine::GameObject::Create("Claim").AddComponent<engine::Button>();
    row.ClaimRW = &engine::GameObject::Create("ClaimRW").AddComponent<engine::Button>();
    row.moneyReward = &engine::GameObject::Create("Price").AddComponent<engine::Text>();
    row.speedCurrent = &engine::GameObject::Create("Current").AddComponent<engine::Text>();
    row.speedUp = &engine::GameObject::Create("Up").AddComponent<engine::Text>();
    auto& ads = engine::GameObject::Create("Ads").AddComponent<game::AdsTxt_Qv>();
    ads.text = &ads.gameObject().AddComponent<engine::Text>();
    row.adsText = ads;
    return row;
}

// Rows for a bare player (speed value 5 + the saved level) in a world whose money the test sets.
class SpeedRow : public testsupport::GameDataTest {
protected:
    template <typename Row>
    Row& MakeRow(int speedValue, int adsPrice = 3) {
        // The leading :: picks the free function; without it the name would find this member again
        // and recurse. The frame lets the row start with its widgets already set.
        Row& row = ::MakeRow<Row>(speedValue, adsPrice);
        StepFrame();
        return row;
    }
    // Turns a displayed speed into the level to save: with a base of 5, a value of 7 is level 2.
    void SetSpeedValue(int value) { data.SetSpeed(value - player.configs->BaseMoveSpeed); }

    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::AppManagerBrk_Qv& app = AddAppManager();
    game::DataManagerBrk_Qv& data = Add<game::DataManagerBrk_Qv>("Data");
    game::PlayerBrk_Qv& player = Add<game::PlayerBrk_Qv>("Player");
};

TEST_F(SpeedRow, PricesItsLevelsOnTheLadderFromTheCurrentSpeed) {
    struct CostCase {
        int speedValue, from;
        double price;
    };
    // One level costs 233 at speed 7 and grows by a factor of about 1.162 per level: three levels
    // up it is 365.48, and two levels below it falls to 172.59. A row of five pays the sum of five
    // such steps, 1608.4 from speed 7.
    const CostCase cases[] = {{1, 7, 233.0000017}, {5, 7, 1608.4},   {10, 7, 5014.36},
                              {1, 10, 365.48},     {1, 44, 60062.0}, {1, 5, 172.59}};
    auto& row = MakeRow<game::SpeedItem_Qv>(1);
    for (const CostCase& c : cases) {
        const double price = row.GetTotalCost(c.from, c.from + c.speedValue).ToDouble();
        // The tolerance scales with the price, since the cases run from under 200 to over 60000.
        EXPECT_NEAR(price, c.price, c.price * 1e-4) << c.speedValue << " from " << c.from;
    }
    // The tolerance is tighter than the excess of 0.0000017 over 233, so an exact 233 would fail
    // here.
    EXPECT_NEAR(row.GetTotalCost(7, 8).ToDouble(), 233.0000017, 1e-6) << "the single-precision divisor";
}

TEST_F(SpeedRow, MoneyEqualToThePriceShowsItRedWithoutTheAdButtonAndPays) {
    SetSpeedValue(7);
    auto& row = MakeRow<game::SpeedItem_Qv>(5);
    const BigNumber price = row.GetTotalCost(7, 12);
    // The exact price is the boundary case: the text is already red, yet the ad button stays
    // hidden and the payment goes through.
    world->SetMoney(price);
    row.SetData();
    EXPECT_EQ(row.moneyReward->color, (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_FALSE(row.ClaimRW->gameObject().activeSelf());
    EXPECT_EQ(row.speedCurrent->text, "7");
    EXPECT_EQ(row.speedUp->text, "12");
    EXPECT_EQ(row.adsText->text->text, "0/3");
    row.Claim->onClick.Invoke();
    EXPECT_EQ(player.UpdateValueSpeed(), 12) << "one payment raises the level by the row's five";
    EXPECT_NEAR(world->Money().ToDouble(), 0.0, 1e-6);
    EXPECT_EQ(row.speedCurrent->text, "12") << "the level's change redraws the row";
    EXPECT_TRUE(row.ClaimRW->gameObject().activeSelf()) << "now dearer than the money";
}

TEST_F(SpeedRow, TooLittleMoneyBuysNothingAndSaysSo) {
    SetSpeedValue(7);
    auto& row = MakeRow<game::SpeedItem_Qv>(1);
    // One short of the 233 that the step from 7 to 8 costs.
    world->SetMoney(BigNumber(232.0));
    row.Claim->onClick.Invoke();
    EXPECT_EQ(player.UpdateValueSpeed(), 7);
    EXPECT_EQ(app.LastNotice(), "NOT ENOUGH MONEY!");
    EXPECT_NEAR(world->Money().ToDouble(), 232.0, 1e-9);
}

TEST_F(SpeedRow, TheJumpWorldsRowPaysFromItsOwnSpeed) {
    data.SetSpeedWq(10);  // speed value 15 there; the lava speed stays 5
    auto& row = MakeRow<game::SpeedItem_Wq>(1);
    world->SetMoney(BigNumber(1e6));
    row.SetData();
    EXPECT_EQ(row.speedCurrent->text, "15");
    row.Claim->onClick.Invoke();
    EXPECT_EQ(data.SpeedWq(), 11);
    // The two worlds save their speeds apart, so buying in one must leave the other's level
    // untouched.
    EXPECT_EQ(data.Speed(), 0);
    // The levels are passed in, so the price can still be asked for after the purchase has moved
    // the speed on to 16.
    EXPECT_NEAR(1e6 - world->Money().ToDouble(), row.GetTotalCost(15, 16).ToDouble(), 1e-3);
}

// The ad service first, as the game boots it, so its first app-open wait is over before the rows pay.
class SpeedRowAds : public testsupport::GameDataTest {
protected:
    publisher::AdManager& ads = AddAdManager();
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("lava");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
};

TEST_F(SpeedRowAds, AdPaymentRaisesTheLevelOnlyOnceTheVideosAreWatched) {
    // An app-open ad still on screen would get in the way of the rewarded video, so both waits
    // must end before the row is used.
    ASSERT_TRUE(StepUntil(
        [&] { return ads.firstShowAOACalled && !engine::AdMediation::Get().IsShowingFullscreenAd(); }, 20.0));
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    auto& data = Add<game::DataManagerBrk_Qv>("Data");
    Add<game::PlayerBrk_Qv>("Player");
    // Two of the three videos are already counted, so a single finished one completes the payment.
    engine::PlayerPrefs::SetInt("unlock_watch_count", 2);
    auto& row = MakeRow<game::SpeedItem_Qv>(5, 3);
    StepFrame();
    row.SetData();
    EXPECT_EQ(row.adsText->text->text, "2/3") << "the saved counter from the start";
    services().ads.rewardedWatchedToEnd = false;
    row.ClaimRW->onClick.Invoke();
    // Gives the video time to run and close before the result is read.
    StepSeconds(7.0);
    EXPECT_EQ(data.Speed(), 0) << "an unfinished video adds nothing";
    services().ads.rewardedWatchedToEnd = true;
    // The first show used up the loaded video, so another has to be ready before the next press.
    ASSERT_TRUE(StepUntil([&] { return ads.IsRewardedReady(); }));
    row.ClaimRW->onClick.Invoke();
    StepSeconds(7.0);
    // The third video meets the price: the level rises from 0 by the row's five and the counter
    // starts again at zero.
    EXPECT_EQ(data.Speed(), 5);
    EXPECT_EQ(row.adsText->text->text, "0/3");
    // The placement ends in the number of levels the row sells, not in its price of three videos.
    EXPECT_EQ(ReadLines(engine::AdMediation::kFile, "show").back()["placement"], "speed_reward_5");
}

TEST_F(SpeedRow, PlayTimeReadsAsUnboundedMinutesAndSeconds) {
    auto& label = engine::GameObject::Create("Time").AddComponent<game::TimeDisplayBrk_Qv>();
    label.timeText = &label.gameObject().AddComponent<engine::Text>();
    StepFrame();
    // Seconds are cut, not rounded, so 59.9 reads 59. Minutes run on past the hour: 7507 = 125 ×
    // 60 + 7.
    const std::pair<float, const char*> cases[] = {
        {5.f, "00:05"}, {59.9f, "00:59"}, {450.f, "07:30"}, {3600.f, "60:00"}, {7507.f, "125:07"}};
    for (const auto& [seconds, text] : cases) {
        game::GameplayTime_Qv::OnUpdatePlayTime.Invoke(seconds);
        EXPECT_EQ(label.timeText->text, text);
    }
}

}  // namespace
