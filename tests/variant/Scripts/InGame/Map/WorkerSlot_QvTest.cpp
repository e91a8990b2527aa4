/*
 * Follows single seats through selling, earning, egg waits, lucky spins and steals, checking the
 * live slot and its saved keys side by side. A seated worker's ID and pile are written as they
 * change, which is what lets Launch rebuild the seat. Two clocks matter: StepSeconds moves game
 * time, which drives ticks and spins, while the fixed wall clock moves only when a test advances
 * it and decides how long an egg still waits.
 */
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/DateTime.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/variant/HouseSupport.h"
#include "variant/Scripts/Datas/LuckyWorker.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSkipWaitButton_Qv.h"

namespace {

using foundation::BigNumber;
using variant::LuckyWorker;
using variant::WorkerSlot_Qv;

class WorkerSlot_QvTest : public varianttest::HouseTest {
protected:
    // The player's house is set up and one frame has run before each test body, so tests can use
    // the slots at once.
    WorkerSlot_QvTest() {
        InitPlayer();
        StepFrame();
    }
    // An egg that hatches into w1 or w2 after `seconds`.
    WorkerPtr Egg(float seconds) {
        auto egg = MakeWorker("egg", 20, 1000.0, 0.0);
        egg->timeReady = seconds;
        egg->luckyWorkers = {{Worker(1), 1}, {Worker(2), 1}};
        // A saved seat holds only an ID, so the egg must be among the world's workers for Launch
        // to find it again.
        world->AllWorkers->Datas.push_back(egg);
        return egg;
    }
};

TEST_F(WorkerSlot_QvTest, SellingAWorkerPricedAThousandWithAPileOfThirtyPaysFiveHundredAndThirty) {
    auto dear = MakeWorker("dear", 9, 1000.0, 30.0);
    world->AllWorkers->Datas.push_back(dear);
    WorkerSlot_Qv& slot = Slot(0);
    slot.InitWorker(dear);
    // The button shows only half the price, 1000 / 2 = 500. The sale adds the pile on top, 500 +
    // 30 = 530.
    EXPECT_EQ(slot.sellButton->price.ToString(), BigNumber(500.0).ToString());
    slot.moneyProducer->SetCurrentValue(BigNumber(30.0));
    const BigNumber before = world->Money();
    slot.SellWorker();
    EXPECT_EQ((world->Money() - before).ToString(), BigNumber(530.0).ToString());
    EXPECT_FALSE(slot.HasWorker());
    // The odd fallback tells a key that was emptied from one that is missing: a missing key would
    // give "?" and fail.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), "?"), "");
    EXPECT_EQ(Saver(0).Money().ToString(), BigNumber(0.0).ToString());
}

struct PileCase {
    double pile;
    bool paid;
};
class WorkerSlotPile : public WorkerSlot_QvTest, public testing::WithParamInterface<PileCase> {};

TEST_P(WorkerSlotPile, APadPaysOnlyAPileAboveHalf) {
    WorkerSlot_Qv& slot = Slot(0);
    slot.InitWorker(Worker(0));
    slot.moneyProducer->Init(BigNumber(GetParam().pile));
    const BigNumber before = world->Money();
    slot.moneyProducer->Collect();
    EXPECT_EQ(world->Money().ToString() == before.ToString(), !GetParam().paid);
}
// The limit is strict: a pile of exactly 0.5 stays on the pad, and 0.51 is paid out.
INSTANTIATE_TEST_SUITE_P(Cases, WorkerSlotPile, testing::Values(PileCase{0.5, false}, PileCase{0.51, true}));

TEST_F(WorkerSlot_QvTest, APileTicksOnceASecondFromWhatWasRestored) {
    Slot(0).InitWorker(Worker(1));  // 2 a second
    StepFrame();
    EXPECT_EQ(Pile(Slot(0)).ToString(), BigNumber(2.0).ToString()) << "the first tick is due at once";
    // The pile already holds 2 from the tick at once. Three more ticks of 2 fit into 3.05 s,
    // giving 2 + 6 = 8, and the extra 0.05 s keeps the third from falling on the edge.
    StepSeconds(3.05);
    EXPECT_EQ(Pile(Slot(0)).ToString(), BigNumber(8.0).ToString());
    EXPECT_EQ(Saver(0).Money().ToString(), BigNumber(8.0).ToString()) << "every pile change is written";
}

TEST_F(WorkerSlot_QvTest, AnEggPlacedTwoHundredSecondsAgoByTheWallClockWaitsFourHundredMoreAfterARelaunch) {
    auto& clock = engine::WallClock::UseFixed(engine::WallClock::TicksOf(2026, 3, 1, 12), 3600);
    const WorkerPtr egg = Egg(600.f);
    variant::Worker_Qv* walked = nullptr;
    Slot(0).InitWorker(egg);
    walked = Slot(0).worker.get();
    Slot(0).SetTime(*walked);  // it walked in now
    EXPECT_FALSE(Slot(0).randomButton->Interactable());
    EXPECT_EQ(Slot(0).Id_House, "slot_save_" + Saver(0).ID);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Slot(0).Id_House, "").substr(0, 1), "-")
        << "the local mark makes it negative";

    // Only the wall clock moves here and no frame runs, so the wait must come from the saved
    // start: 600 - 200 = 400 s are left.
    clock.Advance(200 * engine::WallClock::TicksPerSecond);  // the game is closed for 200 s
    Launch();
    ASSERT_TRUE(Slot(0).HasWorker());
    EXPECT_EQ(Slot(0).worker->Data, egg);
    EXPECT_FLOAT_EQ(Slot(0).RemainingWait(*egg), 400.f);
    EXPECT_TRUE(Slot(0).skipWaitButton->Interactable());
    EXPECT_FALSE(Slot(0).randomButton->Interactable());
    StepSeconds(1.0);
    EXPECT_FALSE(Slot(0).randomButton->Interactable()) << "the count-down runs in the worker's bar";

    clock.Advance(500 * engine::WallClock::TicksPerSecond);
    Launch();
    EXPECT_FLOAT_EQ(Slot(0).RemainingWait(*egg), 0.f) << "700 s after: ready, never below 0";
    StepFrames(2);
    EXPECT_TRUE(Slot(0).randomButton->Interactable());
    engine::WallClock::Reset();
}

TEST_F(WorkerSlot_QvTest, AnUnreadableWaitStartMakesTheEggReadyAndSaysSo) {
    testsupport::LogCapture log;
    const WorkerPtr egg = Egg(600.f);
    // Written before InitWorker so that the slot meets the bad text as its saved start. The wait
    // then counts as over instead of starting anew.
    engine::PlayerPrefs::SetString("slot_save_" + Saver(0).ID, "yesterday");
    Slot(0).InitWorker(egg);
    EXPECT_FLOAT_EQ(Slot(0).RemainingWait(*egg), 0.f);
    EXPECT_EQ(log.Count("holds no time"), 1);
}

TEST_F(WorkerSlot_QvTest, ASpinSavesItsPrizeAtOnceThenSeatsItCountedOnceAndIsNotStealableMeanwhile) {
    const WorkerPtr egg = Egg(0.f);
    WorkerSlot_Qv& slot = Slot(0);
    slot.InitWorker(egg);
    StepFrames(2);
    ASSERT_TRUE(slot.randomButton->Interactable());
    // Either worker may be drawn, so both counts are read and only their sum is compared: it must
    // rise by exactly one.
    const int bought1 = Worker(1)->BoughtCount();
    const int bought2 = Worker(2)->BoughtCount();
    slot.RandomWorker();
    EXPECT_TRUE(slot.IsSpinning());
    EXPECT_FALSE(slot.Stealable()) << "a spinning egg cannot be carried off";
    const std::string drawn = engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), "");
    EXPECT_TRUE(drawn == "w1" || drawn == "w2")
        << "the prize is saved as it is drawn, so a relaunch keeps it";
    ASSERT_TRUE(StepUntil([&] { return !slot.IsSpinning(); }, 5.0));
    ASSERT_TRUE(slot.HasWorker());
    const WorkerPtr result = slot.worker->Data;
    ASSERT_EQ(result->ID, drawn);
    EXPECT_EQ(Worker(1)->BoughtCount() + Worker(2)->BoughtCount(), bought1 + bought2 + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), ""), result->ID);
    EXPECT_TRUE(slot.Stealable());
    // Every candidate went back to the pool: one worker sits in the seat.
    int seated = 0;
    for (engine::Transform* child : slot.characterSlot->Children())
        seated += child->gameObject().activeSelf() && child->GetComponent<variant::Worker_Qv>() ? 1 : 0;
    EXPECT_EQ(seated, 1);
}

struct LuckyCase {
    int roll;
    int picked;
};
class WorkerSlotLucky : public testing::TestWithParam<LuckyCase> {};

// The first entry whose running sum exceeds the roll wins. Weights 1, 0, 3 give the sums 1, 1, 4:
// roll 0 is below 1 and picks index 0, while rolls 1 to 3 pass both ones and pick index 2. An
// entry of weight 0 adds nothing to the sum and so cannot be drawn.
TEST_P(WorkerSlotLucky, TheDrawWalksTheRunningSumOfTheWeights) {
    const std::vector<LuckyWorker> list = {{nullptr, 1}, {nullptr, 0}, {nullptr, 3}};
    EXPECT_EQ(WorkerSlot_Qv::PickLucky(list, GetParam().roll), &list[static_cast<size_t>(GetParam().picked)]);
}
INSTANTIATE_TEST_SUITE_P(Cases, WorkerSlotLucky,
                         testing::Values(LuckyCase{0, 0}, LuckyCase{1, 2}, LuckyCase{2, 2}, LuckyCase{3, 2}));

TEST(WorkerSlotLuckyEdges, AllZeroWeightsGiveTheFirstAndAnEmptyListNothing) {
    const std::vector<LuckyWorker> zeros = {{nullptr, 0}, {nullptr, 0}};
    EXPECT_EQ(WorkerSlot_Qv::GetRandomLucky(zeros), &zeros.front());
    EXPECT_EQ(WorkerSlot_Qv::GetRandomLucky({}), nullptr);
}

TEST_F(WorkerSlot_QvTest, FinishingASteal_ClearsTheSavedPileSoItDoesNotComeBack) {
    WorkerSlot_Qv& slot = Slot(0);
    slot.InitWorker(Worker(2));
    slot.moneyProducer->SetCurrentValue(BigNumber(120.0));
    // Steal hands the worker to the caller, who must recycle it; the test plays the carrier here.
    // The saved ID stays until FinishSteal, which empties both the ID and the pile.
    variant::Worker_Qv* taken = slot.Steal();
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(slot.IsStealing);
    EXPECT_FALSE(slot.CanGetWorker()) << "no other worker enters while its own is carried off";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), ""), "w2") << "kept while it is carried";
    slot.FinishSteal();
    taken->Recycle();
    EXPECT_TRUE(slot.CanGetWorker());
    EXPECT_EQ(engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), "?"), "");
    EXPECT_EQ(Saver(0).Money().ToString(), BigNumber(0.0).ToString());
    Launch();
    EXPECT_FALSE(Slot(0).HasWorker());
    EXPECT_EQ(Pile(Slot(0)).ToString(), BigNumber(0.0).ToString());
}

TEST_F(WorkerSlot_QvTest, ABotSlotPileGrowsButItsPadPaysThePlayerNothing) {
    WorkerSlot_Qv& slot = Slot(0);
    // Ownership is set before the worker is seated. It decides which button works: a bot's seat
    // offers the steal and not the sale.
    slot.SetOwner(false);
    slot.InitWorker(Worker(1));
    StepSeconds(2.0);
    EXPECT_LT(BigNumber(1.0), Pile(slot));
    EXPECT_FALSE(slot.moneyProducer->IsCollectable);
    EXPECT_TRUE(slot.stealButton->Interactable());
    EXPECT_FALSE(slot.sellButton->Interactable());
}

}  // namespace
