/*
 * Checks a world's money, its mode and the workers it picks. Get raises both the current money and
 * the total earned, while Spend lowers only the current money and refuses an amount it cannot
 * cover. The total decides the nearest worker; the owned counts decide the highest worker and the
 * window of workers for bots. The fixture notes the static money events as text in the order they
 * arrive, so tests compare order and amounts together.
 */
#include "game/Data/Level/WorldDataBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::GameMode;
using game::WorldDataBrk_Qv;

class WorldMoney : public testsupport::GameDataTest {
protected:
    // The world has four workers, w0 to w3. The handlers capture this, so the fixture must outlive
    // its subscriptions.
    WorldMoney() : world(MakeWorld("lava", 4)) {
        subs.push_back(WorldDataBrk_Qv::OnChangeMoney.Subscribe(
            [this](const BigNumber& v) { events.push_back("money " + v.ToString()); }));
        subs.push_back(WorldDataBrk_Qv::OnChangeTotalMoney.Subscribe(
            [this](const BigNumber& v) { events.push_back("total " + v.ToString()); }));
        subs.push_back(WorldDataBrk_Qv::OnGetMoney.Subscribe([this](const BigNumber& v, int quantity) {
            events.push_back("get " + v.ToString() + " x" + std::to_string(quantity));
        }));
    }
    std::shared_ptr<WorldDataBrk_Qv> world;
    std::vector<std::string> events;
    // Declared after events and so destroyed before it: the handlers append to that list.
    std::vector<engine::Subscription> subs;
};

// Reading the starting 50 must not save it. Only the gain writes, and it writes the money and the
// total together.
TEST_F(WorldMoney, NewInstallReadsTheDefaultsAndTheFirstGainWritesBothKeys) {
    EXPECT_EQ(world->Money().ToString(), "50");
    EXPECT_TRUE(world->TotalMoneyEarned().IsZero());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("money_lava"));
    world->Get(BigNumber(5.0), 3);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("money_lava"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("money_earned_lava"));
}

// One gain or spend, with the state and the events expected after it. The sign of spend picks the
// call, so one table covers both.
struct MoneyCase {
    const char* name;
    double spend;  // < 0: a gain of -spend with 4 coins
    bool paid;
    const char* money;
    const char* total;
    std::vector<std::string> events;
};

class WorldMoneyEvents : public WorldMoney, public testing::WithParamInterface<MoneyCase> {};

TEST_P(WorldMoneyEvents, RaisesItsEventsInOrderAndAFailedSpendNone) {
    const MoneyCase& c = GetParam();
    // The manager has to exist, since the last check reads the notice from its instance.
    AddAppManager();
    if (c.spend < 0) {
        world->Get(BigNumber(-c.spend), 4);
    } else {
        EXPECT_EQ(world->Spend(BigNumber(c.spend)), c.paid);
    }
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(world->Money().ToString(), c.money);
    EXPECT_EQ(world->TotalMoneyEarned().ToString(), c.total);
    // A refused spend shows itself only here and in the return value; a paid one must leave no
    // notice.
    EXPECT_EQ(game::AppManagerBrk_Qv::Ins()->LastNotice(), c.paid ? "" : "NOT ENOUGH MONEY!");
}

// A gain of 25 makes 50 + 25 = 75 and reports money, total and then the gain. Spending exactly 50
// is allowed and leaves 0, while 50.5 is refused and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldMoneyEvents,
    testing::Values(MoneyCase{"Gain", -25.0, true, "75", "25", {"money 75", "total 25", "get 25 x4"}},
                    MoneyCase{"SpendSome", 20.0, true, "30", "0", {"money 30"}},
                    MoneyCase{"SpendAll", 50.0, true, "0", "0", {"money 0"}},
                    MoneyCase{"SpendTooMuch", 50.5, false, "50", "0", {}}),
    [](const auto& test) { return std::string(test.param.name); });

// No app manager is added here, so the refusal must also work without one.
TEST_F(WorldMoney, FailedSpendWritesNothing) {
    EXPECT_FALSE(world->Spend(BigNumber(1000.0)));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("money_lava"));
}

TEST(WorldMode, BothFlagsMeanLavaAndNeitherMeansJump) {
    struct Case {
        bool lv, jv;
        GameMode mode;
    };
    for (const Case c : {Case{true, true, GameMode::LvMode}, Case{true, false, GameMode::LvMode},
                         Case{false, true, GameMode::JvMode}, Case{false, false, GameMode::WqMode}}) {
        WorldDataBrk_Qv world;
        world.IsLvMode = c.lv;
        world.IsJvMode = c.jv;
        EXPECT_EQ(world.CurrentMode(), c.mode) << c.lv << c.jv;
    }
}

// Position decides, not the count: one w2 outranks three w1. With nothing owned the first worker
// is the answer.
TEST_F(WorldMoney, HighestOwnWorkerIsTheLastOwnedOrTheFirst) {
    EXPECT_EQ(world->HighestOwnWorker()->ID, "w0");
    world->Workers->Datas[2]->SetOwnCount(1);
    world->Workers->Datas[1]->SetOwnCount(3);
    EXPECT_EQ(world->HighestOwnWorker()->ID, "w2");
}

// Covers both a ladder without workers and no ladder at all; each gives null, which callers have
// to check for.
TEST_F(WorldMoney, EmptyLadderHasNoReferenceWorkerAndNoBotWindow) {
    auto empty = MakeWorld("empty", 0);
    EXPECT_EQ(empty->HighestOwnWorker(), nullptr);
    EXPECT_EQ(empty->GetNearestWorker(), nullptr);
    EXPECT_TRUE(empty->CanBotHaveWorkers().empty());
    empty->Workers.reset();
    EXPECT_EQ(empty->HighestOwnWorker(), nullptr);
    EXPECT_EQ(empty->GetNearestWorker(), nullptr);
}

TEST_F(WorldMoney, NearestWorkerMeasuresBonusMoneyAgainstTheTotalEarned) {
    // Bonus money 0, 100, 200, 300.
    EXPECT_EQ(world->GetNearestWorker()->ID, "w0");
    // The total is now 140, which is 40 away from w1 and 60 from w2. The starting 50 is not part
    // of the total.
    world->Get(BigNumber(140.0), 0);
    EXPECT_EQ(world->GetNearestWorker()->ID, "w1");
    world->Get(BigNumber(10.0), 0);  // 150: as near to w1 as to w2, the earlier stays
    EXPECT_EQ(world->GetNearestWorker()->ID, "w1");
    // A total of 1150 lies beyond the last bonus of 300, so the last worker is the nearest.
    world->Get(BigNumber(1000.0), 0);
    EXPECT_EQ(world->GetNearestWorker()->ID, "w3");
}

// The window runs from m + MinBotGap to m + MaxBotGap, cut to the ladder, where m is the highest
// owned index but at most count - 1 - MaxBotGap. Owning w5 gives m = 5 and the workers 4 to 7. The
// cap keeps the upper end on the ladder, so owning the last worker does not shrink the window.
TEST_F(WorldMoney, BotWindowFollowsTheHighestOwnedWorker) {
    auto big = MakeWorld("big", 10);
    big->MinBotGap = -1;
    big->MaxBotGap = 2;
    auto ids = [&] {
        std::string out;
        for (const auto& w : big->CanBotHaveWorkers()) out += w->ID + " ";
        return out;
    };
    EXPECT_EQ(ids(), "w0 w1 w2 ");  // m = 0: [-1, 2]
    big->Workers->Datas[5]->SetOwnCount(1);
    EXPECT_EQ(ids(), "w4 w5 w6 w7 ");
    big->Workers->Datas[9]->SetOwnCount(1);  // m = min(9, 10 - 1 - 2) = 7
    EXPECT_EQ(ids(), "w6 w7 w8 w9 ");
    auto small = MakeWorld("small", 2);
    small->MaxBotGap = 3;  // m = min(0, 2 - 1 - 3) = -2: the window starts below the ladder
    // The upper end is -2 + 3 = 1, the last index, so both workers remain once the part below 0 is
    // cut off.
    EXPECT_EQ(small->CanBotHaveWorkers().size(), 2u);
}

// Text that is no number is treated like a missing save and gives the starting 50.
TEST_F(WorldMoney, UnreadableSavedMoneyFallsBackToTheDefault) {
    engine::PlayerPrefs::SetString("money_lava", "not money");
    EXPECT_EQ(world->Money().ToString(), "50");
}

}  // namespace
