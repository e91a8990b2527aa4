/*
 * Tests the roller upgrade window, which shows a pointing hand on one of its rows, and the rows
 * themselves. The window and both rows work from one shared stat and one world's money. Changes to
 * either reach them at once, so after the first frame the tests set a value and check the result
 * without stepping. Rows can be paid for with money or with videos counted earlier.
 */
#include "game/Speed/SpeedUpGUI_Jv.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Roller/StatsData.h"
#include "game/Roller/UpgradeItem.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;

// A roller upgrade window with two rows of one stat, 1 and 10 levels, over a ladder of 100 × 1.25^k
// whose tutorial size is 10 up to level 30. At level 20 the 1-row costs about 8674 and the 10-row
// about 287,000.
class SpeedUpWindow : public testsupport::GameDataTest {
protected:
    SpeedUpWindow() {
        stat->ID = "speed";
        stat->levelConfigs = {{10, 0.5f}, {30, 0.2f}};
        // Each pair is an upper level and the tutorial size up to it: level 20 falls in the second
        // pair and asks for 10, level 5 in the first and asks for 1.
        stat->tutConfigs = {{10, 1}, {30, 10}};
        stat->baseCost = BigNumber(100.0);
        stat->costRate = 1.25f;
        stat->SetLevel(20);
        world->SetMoney(BigNumber(0.0));
    }
    game::UpgradeItem& Row(int levels) {
        auto& row = Add<game::UpgradeItem>(("Row" + std::to_string(levels)).c_str());
        row.upgradeValue = levels;
        row.adsPrice = 2;
        row.stats = stat;
        engine::GameObject& hand = engine::GameObject::Create("Hand" + std::to_string(levels));
        // Starts hidden, so a visible hand must have been turned on by the window.
        hand.SetActive(false);
        row.tutorial = hand;
        engine::GameObject& ad = engine::GameObject::Create("Ad" + std::to_string(levels));
        row.ClaimRW = ad.AddComponent<engine::Button>();
        return row;
    }
    bool Hand(const game::UpgradeItem& row) const { return row.tutorial->activeSelf(); }

    std::shared_ptr<game::StatsData> stat = std::make_shared<game::StatsData>();
    std::shared_ptr<game::WorldDataBrk_Qv> world = MakeWorld("roller");
    game::WorldLoaderBrk_Qv& loader = AddLoader(world);
    game::UpgradeItem& one = Row(1);
    game::UpgradeItem& ten = Row(10);
    // Members are built in the order they are declared, so the stat must come before the rows that
    // hold it, and the rows before the window that lists them. The constructor body fills in the
    // stat afterwards, still ahead of the first frame.
    game::SpeedUpGUI_Jv& window = [this]() -> game::SpeedUpGUI_Jv& {
        auto& w = Add<game::SpeedUpGUI_Jv>("Window");
        w.items = {one, ten};
        return w;
    }();
};

TEST_F(SpeedUpWindow, HandPointsAtTheFirstRowAsLargeAsTheLevelAsksThatTheMoneyCovers) {
    StepFrame();
    const struct {
        double money;
        bool onOne;
        bool onTen;
    } cases[] = {
        {1e6, false, true},      // both affordable: the 1-row is below the tutorial size
        {9000.0, false, false},  // only the 1-row: no hand at all
        {0.0, false, false},
    };
    for (const auto& c : cases) {
        world->SetMoney(BigNumber(c.money));  // the window follows money while closed
        EXPECT_EQ(Hand(one), c.onOne) << c.money;
        EXPECT_EQ(Hand(ten), c.onTen) << c.money;
    }
    // Both rows are affordable at this level and both are large enough, so only their order in the
    // list decides.
    stat->SetLevel(5);  // tutorial size 1 now
    world->SetMoney(BigNumber(1e6));
    EXPECT_TRUE(Hand(one));
    EXPECT_FALSE(Hand(ten)) << "the scan stops at the first row that qualifies";
}

TEST_F(SpeedUpWindow, BuyingPaysTheLaddersPriceAndRaisesTheLevelOnlyWhenTheMoneyCovers) {
    StepFrame();
    // Taken before buying, because the price rises with the level: about 8674 at level 20.
    const BigNumber price = stat->GetTotalCost(1);
    world->SetMoney(price - BigNumber(1.0));
    one.Buy();
    EXPECT_EQ(stat->Level(), 20) << "short of money";
    world->SetMoney(price);
    one.Buy();
    EXPECT_EQ(stat->Level(), 21);
    EXPECT_NEAR(world->Money().ToDouble(), 0.0, 1e-6);
}

TEST_F(SpeedUpWindow, AdButtonFollowsThePriceAtTheLastLevelChangeNotEveryMoneyChange) {
    StepFrame();
    EXPECT_TRUE(one.ClaimRW->gameObject().activeSelf()) << "the price exceeds no money";
    world->SetMoney(BigNumber(1e9));
    EXPECT_TRUE(one.ClaimRW->gameObject().activeSelf()) << "money alone does not redraw the row";
    // The level change redraws the row, and the new price of about 10,842 is now compared with the
    // 1e9 in hand.
    stat->SetLevel(21);
    EXPECT_FALSE(one.ClaimRW->gameObject().activeSelf());
}

TEST_F(SpeedUpWindow, VideoPaymentUsesTheSpeedPlacementForAnyStat) {
    stat->ID = "jump";
    // Set again after the ID changes, so the test starts from level 20 under the new ID.
    stat->SetLevel(20);
    auto& data = Add<game::DataManagerBrk_Qv>("Data");
    // Matches the rows' price of two videos, so the claim needs no ad and uses up the whole count.
    data.SetWatchCount(2);
    StepFrame();
    EXPECT_EQ(ten.AdsPlacement(), "speed_reward_10");
    ten.ClaimRWButton();
    EXPECT_EQ(stat->Level(), 30) << "two banked videos pay for it";
    EXPECT_EQ(data.WatchCount(), 0);
}

}  // namespace
