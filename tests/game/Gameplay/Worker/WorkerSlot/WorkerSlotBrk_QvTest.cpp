/*
 * Checks the worker slots of a house together with their savers, money piles and buttons: seating,
 * income, upgrade, sale, theft, lucky boxes and what survives a relaunch. A slot holds the live
 * worker, while its saver keeps the worker ID, level, pile, lock and enter time under keys made
 * from a prefix, the world and the slot ID. A test first loads the house as the player's or as a
 * bot's, then seats workers and reads slot, saver and store. Player slots write to the shared
 * store, so Relaunch, Launch and another load bring them back; bot slots leave no keys there.
 */
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::WorkerSlotBrk_Qv;
using game::WorkerSlotSaverBrk_Qv;

// A house of the real template in the lava world: a ladder of 30 workers "w0".."w29" (worker i earns
// 1 + i and upgrades for 10 × (i + 1)) and a lucky box "box" that holds w3.
class SlotRow : public testsupport::GameDataTest {
protected:
    SlotRow() {
        content::RegisterAll();
        Launch();
    }
    // A launch on the current store: the world and the house, none of its slots loaded yet.
    void Launch(const std::string& worldId = "lava") {
        world = MakeWorld(worldId, 30);
        world->WorkerTemplate = engine::Prefab::Find(content::kWorkerPrefab);
        box = MakeWorker("box", 0);
        box->IsLucky = true;
        box->TimeWait = 900;
        // With a single possible prize, the result of a spin is certain and needs no fixed seed.
        box->LuckyWorkers = {world->Workers->Datas[3]};
        // The box goes into a copy of the list, so it can be found among all workers without
        // becoming a step of the ladder in Workers.
        world->AllWorkers = std::make_shared<game::ListWorkerDataBrk_Qv>(*world->Workers);
        world->AllWorkers->Datas.push_back(box);
        AddLoader(world);
        AddAnalytics();
        auto& ads = AddAdManager();
        ads.IsCheating = true;  // every rewarded video pays
        house = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab))
                    ->GetComponent<game::WorkerHouseBrk_Qv>();
        StepFrame();
    }
    void LoadPlayerHouse() {
        for (auto& saver : house->savers) saver->LoadPlayerData();
    }
    void LoadBotHouse() {
        for (auto& saver : house->savers) saver->InitBot();
    }
    WorkerSlotBrk_Qv& Slot(int i) { return *house->slots[i]; }
    WorkerSlotSaverBrk_Qv& Saver(int i) { return *house->savers[i]; }
    game::WorkerDataBrk_Qv::Ptr Data(int i) { return world->Workers->Datas[i]; }
    // Seats worker `data` at `level` in slot i, as a deposit does.
    WorkerSlotBrk_Qv& Seat(int i, const game::WorkerDataBrk_Qv::Ptr& data, int level = 0) {
        // Level and enter time are stored before the worker is seated, because the slot takes its
        // income, its upgrade price and a lucky box's wait from them.
        Saver(i).SetCurrentLevel(level);
        Saver(i).SetSaveTime(engine::DateTime::Now());
        Slot(i).InitWorker(data);
        return Slot(i);
    }
    double Pile(int i) { return Slot(i).moneyProducer->CurrentValue().ToDouble(); }
    std::string Saved(const char* prefix, int i) {
        // The fallback "?" tells a key that is missing from one that was written.
        return engine::PlayerPrefs::GetString(Saver(i).Key(prefix), "?");
    }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    game::WorkerDataBrk_Qv::Ptr box;
    game::WorkerHouseBrk_Qv* house = nullptr;
};

TEST_F(SlotRow, EveryHouseHasTwelveSlotsWithTheSameIdsAndTheLastTwoLocked) {
    ASSERT_EQ(house->slots.size(), 12u);
    ASSERT_EQ(house->savers.size(), 12u);
    // This house is never loaded; it is here to show that slot IDs repeat from house to house. An
    // ID alone therefore can't tell two houses' slots apart.
    auto* other = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab))
                      ->GetComponent<game::WorkerHouseBrk_Qv>();
    LoadPlayerHouse();
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(other->savers[i]->ID, Saver(i).ID);
        EXPECT_EQ(Slot(i).IsLocked, i >= 10) << i;
        EXPECT_EQ(Slot(i).CanGetWorker(), i < 10) << i;
        EXPECT_EQ(Saver(i).lockGroup->activeSelf(), i >= 10) << i;
    }
}

struct IncomeCase {
    int worker;
    int level;
    double perSecond;
};
class SlotIncome : public SlotRow, public testing::WithParamInterface<IncomeCase> {};

TEST_P(SlotIncome, PilesTheWorkersIncomeAtItsLevelEverySecond) {
    const IncomeCase c = GetParam();
    LoadPlayerHouse();
    Seat(0, Data(c.worker), c.level);
    // The first payment comes with the first frame and the next one a second later. Worker 1 at
    // level 2 has 6 in the pile here and 12 after the step below.
    StepFrame();
    EXPECT_NEAR(Pile(0), c.perSecond, 1e-4);
    StepSeconds(1.0);
    EXPECT_NEAR(Pile(0), 2 * c.perSecond, 1e-4);
    EXPECT_EQ(Saved(WorkerSlotSaverBrk_Qv::kMoneyPrefix, 0),
              Slot(0).moneyProducer->CurrentValue().ValueString());
}
// The first two cases equal the base income times level + 1: 2 * 1 and 2 * 3. The third does not:
// worker 0 at level 8 would give 9 that way, but 11.4 is expected.
INSTANTIATE_TEST_SUITE_P(Cases, SlotIncome,
                         testing::Values(IncomeCase{1, 0, 2.0}, IncomeCase{1, 2, 6.0},
                                         IncomeCase{0, 8, 11.4}));

TEST_F(SlotRow, StandingOnThePlayersPileCollectsItAndShowsItsButtons) {
    LoadPlayerHouse();
    Seat(0, Data(1));
    Slot(0).moneyProducer->Init(BigNumber(30.0));
    // A character of the player's size, its feet on the slot's floor, as its trigger dispatcher sees it.
    engine::GameObject& walker = engine::GameObject::Create("Walker");
    auto& capsule = walker.AddComponent<engine::CharacterController>();
    capsule.center = {0.f, 1.f, 0.f};
    walker.AddComponent<SimpleCharacter::CharacterControllerTriggerQx>();
    // The walker visits the pile first and the button second, and stays there, so playerInside is
    // still set when it is read. Two frames at each point let the trigger dispatcher notice the
    // move.
    for (auto* point : {&Slot(0).moneyProducer->transform(), &Slot(0).upgradeButton->transform()}) {
        walker.transform().SetPosition(point->position());
        StepFrames(2);
    }
    // 50 is the money the world starts with and 30 the pile set above. The few frames are too
    // short for a second tick.
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 50.0 + 30.0 + 2.0);  // with the first tick of 2
    EXPECT_TRUE(Slot(0).upgradeButton->playerInside);
}

TEST_F(SlotRow, SellPaysSellPriceTimesLevelPlusOneAndThePile) {
    LoadPlayerHouse();
    Data(19)->UpgradePrice = BigNumber(200.0);  // sells for 100 a level
    Seat(0, Data(19), 2);
    Slot(0).moneyProducer->Init(BigNumber(10.0));
    Slot(0).SellWorker();
    // The sale pays 100 * (2 + 1) = 300 for the worker, and the 10 left in the pile are paid out
    // with it.
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 50.0 + 300.0 + 10.0);
    EXPECT_FALSE(Slot(0).HasWorker());
    EXPECT_EQ(Saved(WorkerSlotSaverBrk_Qv::kWorkerIdPrefix, 0), "");
    // The fallback is -1, so a result of 0 proves that the level was written back and not merely
    // missing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Saver(0).Key(WorkerSlotSaverBrk_Qv::kLevelPrefix), -1), 0);
}

TEST_F(SlotRow, UpgradeSpendsThePriceAndAsksHalfAgainNextTime) {
    LoadPlayerHouse();
    Seat(0, Data(1));  // upgrades for 20
    EXPECT_DOUBLE_EQ(Slot(0).upgradePrice.ToDouble(), 20.0);
    Slot(0).Upgrade();
    // 50 less the price of 20 leaves 30. The next price is 20 * 1.5 = 30.
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 30.0);
    EXPECT_EQ(Saver(0).CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(Slot(0).upgradePrice.ToDouble(), 30.0);
    EXPECT_EQ(Slot(0).upgradeButton->currentLevel, 1);
    EXPECT_EQ(SentEvents("upgrade_worker"),
              (std::vector<std::string>{"worker_id=w1 level=level_1 mode=LvMode "}));

    // One short of the price of 30: the upgrade must be refused as a whole, with neither money nor
    // level touched.
    world->SetMoney(BigNumber(29.0));
    Slot(0).Upgrade();
    EXPECT_EQ(Saver(0).CurrentLevel(), 1);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 29.0);
}

TEST_F(SlotRow, UnlockedSlotStaysUnlockedAfterARelaunchInItsOwnWorldOnly) {
    LoadPlayerHouse();
    // Unlocking goes through a rewarded video, which the fixture's ad manager grants. The frames
    // after it give the reward time to arrive.
    Saver(10).ClickUnlock();
    StepFrames(3);
    EXPECT_FALSE(Slot(10).IsLocked);
    Relaunch();
    Launch();
    LoadPlayerHouse();
    EXPECT_FALSE(Slot(10).IsLocked);
    EXPECT_TRUE(Slot(11).IsLocked);
    Relaunch();
    // The slot IDs are the same in this world, so slot 10 is locked again because the world is
    // part of the saved key.
    Launch("roller");
    LoadPlayerHouse();
    EXPECT_TRUE(Slot(10).IsLocked);
}

struct StealPriceCase {
    int worker;
    int views;
};
class StealPrice : public SlotRow, public testing::WithParamInterface<StealPriceCase> {};

TEST_P(StealPrice, CostsOneAdViewPerFiveIndicesAboveTheHighestOwnedAtLeastOne) {
    const StealPriceCase c = GetParam();
    // Ownership is set before the worker is seated, as the number of views is read from the button
    // right after seating.
    Data(5)->Own();
    LoadBotHouse();
    // The level of 10 has no part in the expected number of views, which follows from the indices
    // alone.
    Seat(0, Data(c.worker), 10);
    EXPECT_EQ(Slot(0).stealButton->total, c.views);
    EXPECT_TRUE(Slot(0).stealButton->Interactable());
    EXPECT_FALSE(Slot(0).sellButton->Interactable());
}
// With w5 as the highest owned, the differences are 4, 10, 14, 24 and -5. Whole division by 5
// gives 0, 2, 2, 4 and -1, and the results below 1 are raised to 1.
INSTANTIATE_TEST_SUITE_P(Cases, StealPrice,
                         testing::Values(StealPriceCase{9, 1}, StealPriceCase{15, 2}, StealPriceCase{19, 2},
                                         StealPriceCase{29, 4}, StealPriceCase{0, 1}));

TEST_F(SlotRow, PaidStealHandsTheBotsWorkerToThePlayerOnlyWhenHisHandsAreFree) {
    auto& player = Add<game::PlayerBrk_Qv>("Player");
    engine::GameObject& carry = engine::GameObject::Create("WorkerCollector");
    carry.transform().SetParent(player.transform(), false);
    auto& collector = carry.AddComponent<game::WorkerCollectorBrk_Qv>();
    player.workerCollector = collector;
    LoadBotHouse();
    Seat(0, Data(4), 10);
    // The second slot is filled too, so the later refusal can come from the full hands and not
    // from an empty slot.
    Seat(1, Data(5), 10);
    Slot(0).stealButton->OnGetSucess();  // the ad views are paid
    ASSERT_NE(collector.CollectedWorker.get(), nullptr);
    EXPECT_EQ(collector.CollectedWorker->DataID(), "w4");
    EXPECT_TRUE(Slot(0).IsStealing);
    EXPECT_FALSE(Slot(0).stealButton->Interactable());
    // The player still carries w4, so this paid steal takes nothing and sends no event: w5 stays
    // seated.
    Slot(1).stealButton->OnGetSucess();
    EXPECT_TRUE(Slot(1).HasWorker());
    EXPECT_EQ(SentEvents("steal_worker_friend"), (std::vector<std::string>{"worker_id=w4 mode=LvMode "}));

    collector.TryDrop();  // dropped on the way: it sits back where it was taken from
    EXPECT_EQ(collector.CollectedWorker.get(), nullptr);
    ASSERT_TRUE(Slot(0).HasWorker());
    EXPECT_EQ(Slot(0).Worker_Qv()->DataID(), "w4");
    EXPECT_FALSE(Slot(0).IsStealing);
    EXPECT_TRUE(Slot(0).stealButton->Interactable());
}

TEST_F(SlotRow, StolenWorkerDroppedByTheThiefSitsBackWithItsLevelAndPile) {
    LoadPlayerHouse();
    Seat(0, Data(2), 1);
    Slot(0).moneyProducer->Init(BigNumber(7.0));
    // Steal hands over the worker but keeps the slot reserved. Until the theft ends it accepts no
    // other worker, pays nothing and reports no earned money, so the worker can still come back.
    game::WorkerBrk_Qv* worker = Slot(0).Steal();
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(Slot(0).IsStealing);
    EXPECT_FALSE(Slot(0).CanGetWorker());
    EXPECT_FALSE(Slot(0).moneyProducer->IsActivated);
    EXPECT_TRUE(Slot(0).GetMoneyEarned().IsZero());
    worker->BackToLastSlot();
    EXPECT_EQ(Slot(0).Worker_Qv(), worker);
    EXPECT_FALSE(Slot(0).IsStealing);
    EXPECT_EQ(Saver(0).CurrentLevel(), 1);
    // The pile of 7 was kept during the theft and not lost. No frame is stepped in this test, so
    // no income can be added to it.
    EXPECT_DOUBLE_EQ(Slot(0).GetMoneyEarned().ToDouble(), 7.0);
}

TEST_F(SlotRow, StolenWorkerTakenAwayEmptiesTheSourceRecordAndItsPile) {
    LoadPlayerHouse();
    Seat(0, Data(2), 3);
    Slot(0).moneyProducer->SetCurrentValue(BigNumber(7.0));  // saved
    // Delivered into another house, then sold from the thief's hands.
    for (const bool delivered : {true, false}) {
        SCOPED_TRACE(delivered ? "delivered" : "sold");
        // The first round has emptied the slot and its record, so the second one needs a new
        // worker at level 3.
        if (!delivered) Seat(0, Data(2), 3);
        game::WorkerBrk_Qv* worker = Slot(0).Steal();
        ASSERT_NE(worker, nullptr);
        // A delivery ends the theft before the worker is recycled. In the sold round nobody calls
        // FinishSteal, so Recycle itself has to release the slot and clear its record.
        if (delivered) Slot(0).FinishSteal(true);
        worker->Recycle();
        EXPECT_FALSE(Slot(0).IsStealing);
        EXPECT_TRUE(Slot(0).CanGetWorker());
        EXPECT_EQ(Saved(WorkerSlotSaverBrk_Qv::kWorkerIdPrefix, 0), "");
        EXPECT_EQ(Saver(0).CurrentLevel(), 0);
        EXPECT_TRUE(Saver(0).Money().IsZero());
        EXPECT_TRUE(Slot(0).moneyProducer->CurrentValue().IsZero());
    }
}

struct WaitCase {
    double enteredSecondsAgo;
    int timeWait;
    float left;
};
class LuckyWait : public SlotRow, public testing::WithParamInterface<WaitCase> {};

TEST_P(LuckyWait, CountsFromTheSavedEnterTimeAndNeverBeyondItsWhole) {
    const WaitCase c = GetParam();
    // A negative number of seconds puts the enter time into the future, as after a clock that was
    // set back.
    Saver(0).SetSaveTime(engine::DateTime::Now().AddSeconds(-c.enteredSecondsAgo));
    EXPECT_NEAR(Saver(0).GetTimeWait(static_cast<float>(c.timeWait)), c.left, 0.01f);
}
// The time left is the wait less the time passed, held between 0 and the whole wait. 900 - 600
// leaves 300, while 900 + 3600 = 4500 is cut to 900.
INSTANTIATE_TEST_SUITE_P(Cases, LuckyWait,
                         testing::Values(WaitCase{600.0, 600, 0.f}, WaitCase{600.0, 900, 300.f},
                                         WaitCase{-3600.0, 900, 900.f},  // the clock was set back
                                         WaitCase{1e9, 60, 0.f}));

TEST_F(SlotRow, LuckyBoxCountsDownThenTheOwnerMaySpinIt) {
    LoadPlayerHouse();
    Slot(0).InitWorker(box);
    Saver(0).SetSaveTime(engine::DateTime::Now().AddSeconds(-600));
    // The box was seated before its enter time was moved back, so the countdown has to be set up
    // again: 900 - 600 = 300 s.
    Slot(0).SetUpLucky();
    StepFrame();
    game::WorkerBrk_Qv* seated = Slot(0).Worker_Qv();
    EXPECT_EQ(seated->inforBar->luckyText->text, "04:59");  // 300 s less one frame
    EXPECT_TRUE(Slot(0).skipWaitButton->Interactable());
    EXPECT_FALSE(Slot(0).moneyProducer->IsActivated);

    const engine::DateTime entered = Saver(0).SaveTime();
    Slot(0).Skip();
    StepFrames(3);
    // Skipping does not store a flag. It moves the saved enter time back by a month, far more than
    // the 900 s, so the wait is also over for anyone who computes it from the store.
    EXPECT_EQ(Saver(0).SaveTime(), entered.AddMonths(-1));
    EXPECT_EQ(seated->inforBar->luckyText->text, "<bounce>READY</bounce>");
    EXPECT_FALSE(Slot(0).skipWaitButton->Interactable());
    EXPECT_TRUE(Slot(0).randomButton->Interactable());

    // While the box spins no delivery lands here; the prize is kept at once and seated at the end.
    Slot(0).RandomWorker();
    // The box leaves the slot as soon as the spin begins. The slot is then empty but still taken,
    // so HasWorker alone does not tell whether a worker may be put here.
    EXPECT_FALSE(Slot(0).HasWorker());
    EXPECT_FALSE(Slot(0).CanGetWorker());
    EXPECT_FALSE(Slot(0).Stealable());
    EXPECT_EQ(Saved(WorkerSlotSaverBrk_Qv::kWorkerIdPrefix, 0), "w3");
    // The previews of a spin wait 3.364 s in total, so 6 s is a generous limit.
    ASSERT_TRUE(StepUntil([&] { return !Slot(0).spinner->IsRandomizing(); }, 6.0));
    EXPECT_FALSE(Slot(0).CanGetWorker()) << "the prize still grows before it is seated";
    ASSERT_TRUE(StepUntil([&] { return Slot(0).HasWorker(); }, 3.0));
    EXPECT_EQ(Slot(0).Worker_Qv()->DataID(), "w3");
    EXPECT_TRUE(Slot(0).moneyProducer->IsActivated);
    EXPECT_EQ(SentEvents("spin_lucky"), (std::vector<std::string>{"worker_id=w3 "}));
}

TEST_F(SlotRow, BotsLuckyBoxNeverOpensForThePlayer) {
    LoadBotHouse();
    Saver(0).SetSaveTime(engine::DateTime());  // long over
    Slot(0).InitWorker(box);
    StepFrames(2);
    EXPECT_FALSE(Slot(0).randomButton->Interactable());
    EXPECT_FALSE(Slot(0).skipWaitButton->Interactable());
    // The methods are called directly, past the disabled buttons, so the refusal must lie in the
    // slot itself and not just in its buttons.
    Slot(0).RandomWorker();
    Slot(0).Skip();
    StepFrames(3);
    ASSERT_TRUE(Slot(0).HasWorker());
    EXPECT_EQ(Slot(0).Worker_Qv()->DataID(), "box");
}

TEST_F(SlotRow, SeatsPilesAndLevelsComeBackExactlyAfterARelaunch) {
    LoadPlayerHouse();
    Seat(0, Data(3), 2);
    // The ticks come at the start, after 1 s and after 2 s, so the pile holds 36.
    StepSeconds(2.5);  // three ticks of 4 × 3
    const std::string pile = Slot(0).moneyProducer->CurrentValue().ValueString();
    Seat(4, box);
    // Slot 10 starts locked, so it is unlocked before a worker is seated in it. Both the lock and
    // the seat must come back.
    Saver(10).Unlock();
    Seat(10, Data(7));
    StepFrame();  // the frame's writes commit at its end
    Relaunch();
    Launch();
    // No frame is stepped after this load, so no new tick can change the pile before it is
    // compared, digit for digit, as a string.
    LoadPlayerHouse();
    ASSERT_TRUE(Slot(0).HasWorker());
    EXPECT_EQ(Slot(0).Worker_Qv()->DataID(), "w3");
    EXPECT_EQ(Slot(0).moneyProducer->CurrentValue().ValueString(), pile);
    EXPECT_DOUBLE_EQ(Slot(0).upgradePrice.ToDouble(), 40.0 * 1.5 * 1.5);
    EXPECT_EQ(Slot(4).Worker_Qv()->DataID(), "box");
    EXPECT_EQ(Slot(10).Worker_Qv()->DataID(), "w7");
    // These are the remaining slots that start unlocked; a worker here would mean that records got
    // mixed between slots.
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9}) EXPECT_FALSE(Slot(i).HasWorker()) << i;
}

TEST_F(SlotRow, SavedWorkerOfNoRecordLeavesTheSlotEmptyAndTheRecordSaved) {
    // The keys are written out by hand, which also pins their format. They must be in the store
    // before LoadPlayerHouse, since the savers read them there.
    engine::PlayerPrefs::SetString("slot_worker_id_lava_slot_0", "gone");
    engine::PlayerPrefs::SetString("slot_worker_money_lava_slot_1", "not a number");
    engine::PlayerPrefs::SetString("slot_worker_id_lava_slot_1", "w1");
    testsupport::LogCapture log;
    LoadPlayerHouse();
    EXPECT_FALSE(Slot(0).HasWorker());
    // The unknown ID stays in the store as it was; loading does not overwrite it with an empty
    // record.
    EXPECT_EQ(Saved(WorkerSlotSaverBrk_Qv::kWorkerIdPrefix, 0), "gone");
    EXPECT_TRUE(log.Contains("gone"));
    ASSERT_TRUE(Slot(1).HasWorker());
    // Money that can't be read costs the pile alone: the worker of the same slot is still seated,
    // and the log names the key.
    EXPECT_TRUE(Slot(1).moneyProducer->CurrentValue().IsZero());
    EXPECT_TRUE(log.Contains("slot_worker_money_lava_slot_1"));
}

struct SavedSlotCase {
    const char* name;
    std::function<void()> spoil;  // of slot 0 of the lava world
    // GoogleTest prints a failing parameter through this function, so the report shows the case's
    // name.
    friend void PrintTo(const SavedSlotCase& c, std::ostream* os) { *os << c.name; }
};
class SlotRowSaved : public SlotRow, public testing::WithParamInterface<SavedSlotCase> {};

TEST_P(SlotRowSaved, AValueOutOfRangeSeatsTheWorkerAtTheDefault) {
    engine::PlayerPrefs::SetString("slot_worker_id_lava_slot_0", "w2");
    GetParam().spoil();
    testsupport::LogCapture log;
    LoadPlayerHouse();
    ASSERT_TRUE(Slot(0).HasWorker());
    EXPECT_EQ(Saver(0).CurrentLevel(), 0);
    // w2 upgrades for 10 * 3 = 30 at level 0, so any other level would show in the price.
    EXPECT_DOUBLE_EQ(Slot(0).upgradePrice.ToDouble(), 30.0) << "the price of level 0";
    EXPECT_TRUE(Slot(0).moneyProducer->CurrentValue().IsZero());
    EXPECT_TRUE(log.Contains("the default"));
}

// The level cases include both ends of int, next to a plain negative one. The last function makes
// the case names part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Values, SlotRowSaved,
    testing::Values(
        SavedSlotCase{"NegativeLevel", [] { engine::PlayerPrefs::SetInt("slot_level_lava_slot_0", -3); }},
        SavedSlotCase{"LowestLevel", [] { engine::PlayerPrefs::SetInt("slot_level_lava_slot_0", INT_MIN); }},
        SavedSlotCase{"HighestLevel", [] { engine::PlayerPrefs::SetInt("slot_level_lava_slot_0", INT_MAX); }},
        SavedSlotCase{"NegativePile",
                      [] { engine::PlayerPrefs::SetString("slot_worker_money_lava_slot_0", "-5|2"); }}),
    [](const testing::TestParamInfo<SavedSlotCase>& param) { return std::string(param.param.name); });

TEST_F(SlotRow, BotHousesKeepTheirSlotsApartAndOutOfTheStore) {
    // Two bot houses: unbound savers would share keys with no world part, the last writer winning.
    auto* other = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab))
                      ->GetComponent<game::WorkerHouseBrk_Qv>();
    LoadBotHouse();
    for (auto& saver : other->savers) saver->InitBot();
    Seat(0, Data(4), 2);
    // Slot 0 has the same ID in both houses, so different levels and workers show whether the
    // savers really keep their values apart.
    other->savers[0]->SetCurrentLevel(5);
    other->slots[0]->InitWorker(Data(6));
    // The frame lets the first income tick and the commit at its end happen, so anything a bot's
    // saver wrote would be in the store by now.
    StepFrame();
    EXPECT_EQ(Saver(0).CurrentLevel(), 2);
    EXPECT_EQ(Saver(0).WorkerID(), "w4");
    EXPECT_EQ(other->savers[0]->CurrentLevel(), 5);
    EXPECT_EQ(other->savers[0]->WorkerID(), "w6");
    for (const char* prefix : {WorkerSlotSaverBrk_Qv::kWorkerIdPrefix, WorkerSlotSaverBrk_Qv::kMoneyPrefix,
                               WorkerSlotSaverBrk_Qv::kLockedPrefix, WorkerSlotSaverBrk_Qv::kEnterTimePrefix,
                               WorkerSlotSaverBrk_Qv::kLevelPrefix}) {
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(Saver(0).Key(prefix))) << Saver(0).Key(prefix);
    }
}

}  // namespace
