/*
 * Drives a house through its own calls and frame steps, then reads back seats, money and saved
 * preferences. Workers reach a seat through a bot house's coroutine, a direct InitWorker, a
 * restored save or a steal dropped off in the player's aisle. Launch rebuilds the house from what
 * was saved, so state must have reached the savers before it. The fill-count cases need no world,
 * because they call a static function with plain numbers.
 */
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/variant/HouseSupport.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/StealTrigger_Qv.h"

namespace {

using foundation::BigNumber;
using variant::WorkerHouse_Qv;
using variant::WorkerSlot_Qv;

class WorkerHouse_QvTest : public varianttest::HouseTest {};

struct FillCase {
    int freeSlots;
    int low;
    int high;  // inclusive
};
class WorkerHouseFill : public testing::TestWithParam<FillCase> {};

TEST_P(WorkerHouseFill, ABotHouseStartsWithTwoToThreeFewerThanItsFreeSeatsAndNeverMoreThanItHas) {
    // The count may differ from call to call, so 200 draws are held against both bounds; a single
    // draw could land in range by luck.
    for (int draw = 0; draw < 200; ++draw) {
        const int count = WorkerHouse_Qv::BotFillCount(GetParam().freeSlots);
        ASSERT_GE(count, GetParam().low);
        ASSERT_LE(count, GetParam().high);
    }
}
// Ten free seats may give 2 to 6 workers, while six and five must give exactly 2 because low
// equals high. One seat gives 1 and none gives 0, so the minimum of two yields to what the house
// has.
INSTANTIATE_TEST_SUITE_P(Cases, WorkerHouseFill,
                         testing::Values(FillCase{10, 2, 6}, FillCase{6, 2, 2}, FillCase{5, 2, 2},
                                         FillCase{1, 1, 1}, FillCase{0, 0, 0}));

TEST_F(WorkerHouse_QvTest, ABotHouseFillsOneSeatAFrameWithBuyableWorkersBehindALockOfAtLeastFifteenSeconds) {
    house->Empty();
    StepFrame();  // the scene has started
    // The second list holds the workers a bot may buy. StartCoroutine runs the body up to its
    // first yield, so one seat is already taken when entry 0 is recorded, before any further frame
    // is stepped.
    house->StartCoroutine(house->IEInitBotHouse({}, {Worker(0), Worker(1)}));
    std::vector<int> seatedByFrame{static_cast<int>(house->GetUsingSlots().size())};
    for (int frame = 0; frame < 8; ++frame) {
        StepFrame();
        seatedByFrame.push_back(static_cast<int>(house->GetUsingSlots().size()));
    }
    EXPECT_EQ(house->type, variant::HouseType::Bot_Qv);
    const int seated = seatedByFrame.back();
    EXPECT_GE(seated, 2);
    EXPECT_LE(seated, 6) << "8 free seats (two start locked): fewer than 8 - 3";
    for (size_t i = 1; i < seatedByFrame.size(); ++i) EXPECT_LE(seatedByFrame[i] - seatedByFrame[i - 1], 1);
    EXPECT_EQ(seatedByFrame[0], 1) << "the first seat at once";
    for (WorkerSlot_Qv* slot : house->GetUsingSlots()) {
        EXPECT_FALSE(slot->OwnByPlayer);
        EXPECT_TRUE(slot->worker->Data == Worker(0) || slot->worker->Data == Worker(1));
    }
    ASSERT_TRUE(house->locker);
    EXPECT_TRUE(house->locker->IsLocked);
    EXPECT_GE(house->locker->timeLock + 0.1f, variant::HouseLocker_Qv::kMinLockTime);
    EXPECT_TRUE(engine::PlayerPrefs::GetString(Saver(0).WorkerKey(), "").empty()) << "bots save nothing";
}

TEST_F(WorkerHouse_QvTest, ABotHouseWithNothingToBuyStaysEmptyAndSaysWhy) {
    testsupport::LogCapture log;
    house->Empty();
    house->StartCoroutine(house->IEInitBotHouse({}, {}));
    StepFrames(3);
    EXPECT_FALSE(house->HasWorker());
    EXPECT_EQ(log.Count("no worker a bot can buy"), 1);
}

TEST_F(WorkerHouse_QvTest, TheCheapestSeatIsTheEarliestAmongEqualPricesAndARewardSellsItWhenTheHouseIsFull) {
    InitPlayer();
    const auto slots = house->GetAvailableSlots();
    ASSERT_EQ(slots.size(), 8u) << "the last two seats start locked";
    // Seats 3 and 5 get the cheaper worker 0 and the rest worker 2, a tie that only seat order can
    // break.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->InitWorker(Worker(i == 3 || i == 5 ? 0 : 2));
    EXPECT_EQ(house->GetCheapestSlot(), slots[3]);
    EXPECT_FALSE(house->HasAvailableSlot());
    slots[3]->moneyProducer->Init(BigNumber(4.0));
    const BigNumber before = world->Money();
    // With no free seat left, the call sells the cheapest worker and hands back the seat it
    // emptied. Half the price of 10 plus the pile of 4 makes money rise by 5 + 4 = 9.
    WorkerSlot_Qv* given = WorkerHouse_Qv::AcquireAvailableSlot();
    EXPECT_EQ(given, slots[3]);
    EXPECT_FALSE(given->HasWorker());
    EXPECT_EQ((world->Money() - before).ToString(), BigNumber(9.0).ToString()) << "half of 10 and its pile";
}

TEST_F(WorkerHouse_QvTest, ARelaunchRestoresEverySeatedWorkerPileAndLockExactly) {
    InitPlayer();
    StepFrame();
    Slot(0).InitWorker(Worker(3));
    Slot(4).InitWorker(Worker(1));
    Slot(5).InitWorker(Worker(1));
    Slot(5).SellWorker();
    Slot(0).moneyProducer->SetCurrentValue(BigNumber(1.25, 3));
    Slot(4).moneyProducer->SetCurrentValue(BigNumber(7.0));
    // The saver carries the unlock into the next launch, while SetLock opens the live seat so that
    // it can be filled now.
    Saver(8).SetIsLocked(false);  // its unlock video was watched
    Slot(8).SetLock(false);
    Slot(8).InitWorker(Worker(2));
    Slot(8).moneyProducer->SetCurrentValue(BigNumber(3.0));

    // Turns each seat into one text of worker ID or dash, pile and lock, so one map comparison
    // covers the whole house. It reads house on every call, so it also serves after Launch.
    const auto snapshot = [this] {
        std::map<std::string, std::string> seats;
        for (size_t i = 0; i < house->slots.size(); ++i) {
            const WorkerSlot_Qv& slot = *house->slots[i];
            seats[std::to_string(i)] = (slot.HasWorker() ? slot.worker->Data->ID : std::string("-")) + " " +
                                       Pile(slot).ToString() + (slot.IsLocked ? " locked" : "");
        }
        return seats;
    };
    const auto before = snapshot();
    EXPECT_EQ(before.at("0"), "w3 " + BigNumber(1.25, 3).ToString());
    EXPECT_EQ(before.at("9"), "- 0 locked");
    Launch();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(static_cast<int>(house->GetUsingSlots().size()), 3);
    // Loading could itself rewrite what is saved, and only another launch would reveal that.
    Launch();
    EXPECT_EQ(snapshot(), before) << "a second launch finds the same";
}

TEST_F(WorkerHouse_QvTest, ASavedWorkerThisWorldHasNotLeavesItsSeatEmpty) {
    testsupport::LogCapture log;
    InitPlayer();
    engine::PlayerPrefs::SetString(Saver(1).WorkerKey(), "gone");
    Launch();
    EXPECT_FALSE(Slot(1).HasWorker());
    EXPECT_EQ(log.Count("which this world has not"), 1);
}

// The player takes a worker off a rival's seat and walks it into his own aisle; a rival's aisle takes
// nothing from him.
TEST_F(WorkerHouse_QvTest, AWorkerStolenFromABotSeatIsSeatedAnewInThePlayersFirstFreeSeatAndCountedBought) {
    AddAnalytics();
    InitPlayer();
    engine::GameObject* rivalObject = engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab),
                                                          {20.f, 0.f, 0.f}, engine::Quaternion::identity);
    WorkerHouse_Qv& rival = *rivalObject->GetComponent<WorkerHouse_Qv>();
    rival.Empty();
    StepFrame();
    // Worker 2 is the only one on offer, so whichever seat is robbed below, the checks know which
    // worker it held.
    rival.StartCoroutine(rival.IEInitBotHouse({}, {Worker(2)}));
    StepFrames(8);
    ASSERT_TRUE(rival.HasWorker());
    engine::GameObject* playerObject =
        engine::Instantiate(engine::Prefab::Find(content::kVariantPlayerPrefab));
    auto& player = *playerObject->GetComponent<variant::Player_Qv>();
    gameplay->player = player;
    StepFrame();
    ASSERT_NE(player.WorkerCollector_Qv(), nullptr);

    // With seat 0 taken, the worker must land in seat 1, which proves that a free seat is searched
    // for.
    Slot(0).InitWorker(Worker(0));
    WorkerSlot_Qv& source = *rival.GetStealableSlots().front();
    // The steal hands the worker to the player's collector but does not settle the seat: until the
    // drop-off it stays the rival's BeStealedSlot and accepts no other worker.
    source.StealWorker();
    ASSERT_TRUE(player.WorkerCollector_Qv()->CollectedWorker);
    EXPECT_EQ(rival.BeStealedSlot(), &source);
    EXPECT_FALSE(source.CanGetWorker());

    // Into the rival's own aisle first: it stays carried.
    auto* rivalAisle = rival.transform().Find("Toggler/PlayerMarks/DropOff");
    ASSERT_NE(rivalAisle, nullptr);
    rivalAisle->GetComponent<variant::StealTrigger_Qv>()->OnPlayerStay(player);
    EXPECT_TRUE(player.WorkerCollector_Qv()->CollectedWorker);

    const int bought = Worker(2)->BoughtCount();
    house->transform()
        .Find("Toggler/PlayerMarks/DropOff")
        ->GetComponent<variant::StealTrigger_Qv>()
        ->OnPlayerStay(player);
    EXPECT_FALSE(player.WorkerCollector_Qv()->CollectedWorker);
    ASSERT_TRUE(Slot(1).HasWorker()) << "the first free seat";
    EXPECT_EQ(Slot(1).worker->Data, Worker(2));
    EXPECT_EQ(Worker(2)->BoughtCount(), bought + 1);
    EXPECT_FALSE(source.HasWorker());
    EXPECT_FALSE(source.IsStealing);
    EXPECT_EQ(rival.BeStealedSlot(), nullptr);
    const auto sent = SentEvents("steal_worker_complete");
    // Two drop-offs were tried, so a single event shows that the refused one reported nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.front().find("character_id=player"), std::string::npos) << sent.front();
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

}  // namespace
