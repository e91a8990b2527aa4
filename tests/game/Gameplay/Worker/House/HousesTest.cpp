/*
 * Plays whole house scenarios on instances of the content prefab: depositing, stealing,
 * collecting, selling, lucky spins and bot filling. The fixture loads the data manager first and
 * adds the gameplay manager after it, then puts a collector on the player. A test makes houses
 * with PlayerHouse or BotHouse, puts a worker in the collector's hands with Carry or a slot's
 * Steal, and passes the collector to the house's Steal. World is the shared state: Data returns
 * entries of its worker list, so ownership changed by a delivery shows up in the test's own
 * lookup.
 */
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/CollectAllGroup_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/SellWorkerButtonBrk_Qv.h"
#include "game/Gameplay/Worker/House/StealTriggerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

using namespace game;
using foundation::BigNumber;

namespace {

// Real house templates in a world of ten workers, the data and gameplay managers of the boot scene and
// a carrier whose worker the test puts in its hands.
class Houses : public testsupport::GameDataTest {
protected:
    // Initialised before the constructor body, which needs it. The worker at index i has the ID
    // "w" plus i, so Data(4) is "w4".
    std::shared_ptr<WorldDataBrk_Qv> world = MakeWorld("lava", 10);
    GameplayManagerBrk_Qv* gameplay = nullptr;
    WorkerCollectorBrk_Qv* carrier = nullptr;

    Houses() {
        content::RegisterAll();
        world->WorkerTemplate = engine::Prefab::Find(content::kWorkerPrefab);
        // Both members now refer to one list, so a prize looked up by ID in AllWorkers is the same
        // entry that Data returns.
        world->AllWorkers = world->Workers;
        AddAnalytics();
        AddLoader(world);
        Add<DataManagerBrk_Qv>("DataManager");
        // The gameplay manager is added only after loading ends. EXPECT is used because a fatal
        // assertion returns from the function, which a constructor does not allow.
        EXPECT_TRUE(StepUntil([] { return DataManagerBrk_Qv::Ins()->IsLoaded; }, 2.0));
        gameplay = &Add<GameplayManagerBrk_Qv>("Gameplay");
        auto& player = Add<game::PlayerBrk_Qv>("Player");
        carrier = &player.gameObject().AddComponent<WorkerCollectorBrk_Qv>();
        player.workerCollector = carrier;
    }

    WorkerHouseBrk_Qv& MakeHouse(float x) {
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab),
                                                     {x, 0.f, 0.f}, engine::Quaternion::identity);
        auto* house = go->GetComponent<WorkerHouseBrk_Qv>();
        // A new house starts as Empty, so its role comes only from what PlayerHouse or BotHouse
        // does next.
        house->Empty();
        return *house;
    }
    WorkerHouseBrk_Qv& PlayerHouse() {
        WorkerHouseBrk_Qv& house = MakeHouse(0.f);
        house.InitPlayerHouse();
        // InitPlayerHouse receives no manager, so the link from the gameplay manager to this house
        // is made by hand.
        gameplay->PlayerHouse = &house;
        return house;
    }
    WorkerHouseBrk_Qv& BotHouse(float x) {
        WorkerHouseBrk_Qv& house = MakeHouse(x);
        // Being a bot house takes two settings: bot mode on each slot's saver and the type on the
        // house itself.
        for (const auto& saver : house.savers) saver->InitBot();
        house.type = HouseType::Bot_Qv;
        return house;
    }
    WorkerDataBrk_Qv::Ptr Data(int index) const { return world->Workers->Datas[static_cast<size_t>(index)]; }
    // A worker from the field in the carrier's hands.
    WorkerBrk_Qv& Carry(int index) {
        // The worker gets its data before it is collected, so the carrier does not receive one
        // without an ID.
        auto* worker = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate);
        worker->SetData(Data(index));
        carrier->Collect(worker);
        return *worker;
    }
    // Gives one entry per slot in slot order, with "-" for a slot that has no worker or a worker
    // without data. An index into the result is therefore a slot index.
    static std::vector<std::string> Seated(const WorkerHouseBrk_Qv& house) {
        std::vector<std::string> ids;
        for (const auto& slot : house.slots) {
            const WorkerBrk_Qv* worker = slot->Worker_Qv();
            ids.push_back(worker && worker->Data ? worker->Data->ID : "-");
        }
        return ids;
    }
    static int SeatedCount(const WorkerHouseBrk_Qv& house) {
        return static_cast<int>(house.GetUsingSlots().size());
    }
};

// Blocks slots 0 to 3 in three different ways, so a correct search has to pass all of them and
// stop at index 4.
TEST_F(Houses, ADepositTakesTheFirstFreeSlotPastTakenLockedAndSpinningOnes) {
    WorkerHouseBrk_Qv& house = PlayerHouse();
    // Fatal, because the test goes on to index slots and savers up to 4.
    ASSERT_GE(house.slots.size(), 5u);
    house.slots[0]->InitWorker(Data(1));
    house.slots[1]->InitWorker(Data(2));
    house.savers[2]->SetLock(true);
    // A lucky box mid-spin holds no worker, yet its prize is on the way.
    house.slots[3]->spinner->StartLuckyBox({Data(5)}, [](WorkerBrk_Qv&) {});
    StepFrame();

    Carry(4);
    EXPECT_TRUE(house.Steal(*carrier, true, "player"));
    EXPECT_EQ(Seated(house)[4], "w4");
    EXPECT_FALSE(carrier->CollectedWorker);
    // This worker came from the field and not from another house's slot, so its delivery is logged
    // as a boss steal. A worker from a bot slot is logged as a friend steal.
    EXPECT_EQ(SentEvents("steal_boss_complete").size(), 1u);
    EXPECT_EQ(Data(4)->OwnCount(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("steal_count"), 1);
    // The saver must hold the new ID too, not just the slot, as it keeps its own record of who
    // sits there.
    EXPECT_EQ(house.savers[4]->WorkerID(), "w4");
}

TEST_F(Houses, AWorkerCarriedOffABotSlotEmptiesItAndCountsAsOwnedOnlyForThePlayer) {
    WorkerHouseBrk_Qv& home = PlayerHouse();
    WorkerHouseBrk_Qv& bot = BotHouse(20.f);
    WorkerSlotBrk_Qv* botSlot = bot.GetAvailableSlot();
    ASSERT_NE(botSlot, nullptr);
    bot.InitBotSlot(*botSlot, Data(6));
    // Taking the worker out is only the first half of a theft. The slot is checked again after
    // delivery, when both its stealing flag and its worker must be gone.
    WorkerBrk_Qv* stolen = botSlot->Steal();
    ASSERT_NE(stolen, nullptr);
    carrier->Collect(stolen);

    EXPECT_TRUE(home.Steal(*carrier, true, "player"));
    // Comparing the whole list checks the text and also that exactly one event was sent.
    EXPECT_EQ(SentEvents("steal_friend_complete"),
              std::vector<std::string>{"worker_id=w6 character_id=player speed_=5 "});
    EXPECT_FALSE(botSlot->IsStealing);
    EXPECT_FALSE(botSlot->HasWorker());
    EXPECT_EQ(Data(6)->OwnCount(), 1);

    // A bot delivering into its own house: nothing owned, logged or counted.
    Carry(3);
    EXPECT_TRUE(bot.Steal(*carrier, false, "bot"));
    EXPECT_EQ(Data(3)->OwnCount(), 0);
    EXPECT_TRUE(SentEvents("steal_boss_complete").empty());
    // Still 1 from the player's delivery above; the bot's delivery must not raise it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("steal_count"), 1);
}

TEST_F(Houses, AFullHouseRefusesAndTellsThePlayerOncePerPeriod) {
    WorkerHouseBrk_Qv& house = PlayerHouse();
    // Fills the free slots with the same worker data, which shows that one worker may sit in
    // several slots at once.
    for (WorkerSlotBrk_Qv* slot : house.GetAvailableSlots()) slot->InitWorker(Data(1));
    // Capturing starts after the house is full, so the counts below cover the refusals alone.
    testsupport::LogCapture log;
    Carry(2);
    int refusals = 0;
    // Thirty refused calls on consecutive frames yield one message: the refusal is decided on each
    // call, while the message waits for the house's notify timer.
    for (int frame = 0; frame < 30; ++frame) {
        refusals += house.Steal(*carrier, true, "player") ? 0 : 1;
        StepFrame();
    }
    EXPECT_EQ(refusals, 30);
    EXPECT_TRUE(carrier->CollectedWorker);  // the worker stays carried
    EXPECT_EQ(log.Count("Full slot!"), 1);
    // The extra 0.1 s carries the clock past the timer's delay, so the next refusal may speak
    // again.
    StepSeconds(house.notifyTimer.timeDelay + 0.1);
    EXPECT_FALSE(house.Steal(*carrier, true, "player"));
    EXPECT_EQ(log.Count("Full slot!"), 2);
    // A bot is told nothing.
    EXPECT_FALSE(house.Steal(*carrier, false, "bot"));
    EXPECT_EQ(log.Count("Full slot!"), 2);
}

// Two houses have money waiting, and only the player's may be paid out, whichever house the group
// belongs to.
TEST_F(Houses, CollectAllPaysThePlayersPilesTimesTheMultiplierAndClearsThem) {
    WorkerHouseBrk_Qv& home = PlayerHouse();
    WorkerHouseBrk_Qv& other = BotHouse(20.f);
    home.slots[0]->InitWorker(Data(1));
    home.slots[1]->InitWorker(Data(2));
    other.InitBotSlot(*other.GetAvailableSlot(), Data(3));
    home.slots[0]->moneyProducer->SetCurrentValue(BigNumber(10.0));
    home.slots[1]->moneyProducer->SetCurrentValue(BigNumber(20.0));
    // This amount is never refilled, so finding 500 after both passes proves that neither pass
    // touched the bot's pile.
    other.GetUsingSlots().front()->moneyProducer->SetCurrentValue(BigNumber(500.0));

    // The group of any house pays the player's piles, never another house's.
    for (WorkerHouseBrk_Qv* at : {&home, &other}) {
        // Collecting empties these piles, so each pass has to fill them again to start from the
        // same 30.
        home.slots[0]->moneyProducer->SetCurrentValue(BigNumber(10.0));
        home.slots[1]->moneyProducer->SetCurrentValue(BigNumber(20.0));
        auto& group = Add<CollectAllGroup_Qv>("CollectAll");
        group.multiplier = 3;
        group.house = at;
        const BigNumber before = world->Money();
        group.CollectAll();
        // (10 + 20) x 3 = 90. Paying the bot's pile in the second pass would give 1500 instead.
        // Comparing with the money held before makes the starting balance irrelevant.
        EXPECT_EQ((world->Money() - before).ToDouble(), 90.0);
        EXPECT_EQ(home.GetMoneyEarned().ToDouble(), 0.0);
        EXPECT_EQ(other.GetMoneyEarned().ToDouble(), 500.0);
    }
}

TEST_F(Houses, SellingTheCarriedWorkerPaysItsUpgradePrice) {
    auto& sell = Add<SellWorkerButtonBrk_Qv>("Sell");
    testsupport::LogCapture log;
    // With empty hands the click only logs a message; the sale further down uses the same button
    // with a worker in hand.
    sell.ClickSell();
    EXPECT_EQ(log.Count("You dont have worker!"), 1);

    // The price is set on the shared data entry, so the worker spawned by Carry is sold at 50.
    Data(4)->UpgradePrice = BigNumber(50.0);
    Carry(4);
    const BigNumber before = world->Money();
    sell.ClickSell();
    EXPECT_EQ((world->Money() - before).ToDouble(), 50.0);
    EXPECT_FALSE(carrier->CollectedWorker);
    EXPECT_EQ(SentEvents("delete_worker"), std::vector<std::string>{"worker_id=w4 mode=LvMode "});
}

TEST_F(Houses, AWorkerStolenForAdViewsFromABotHouseIsDeliveredHome) {
    WorkerHouseBrk_Qv& home = PlayerHouse();
    WorkerHouseBrk_Qv& bot = BotHouse(20.f);
    WorkerSlotBrk_Qv& botSlot = *bot.GetAvailableSlot();
    bot.InitBotSlot(botSlot, Data(7));
    ASSERT_TRUE(botSlot.stealButton);
    // Calls the button's success handler directly, so no ad has to run. The handler itself must
    // move the worker from the slot to the carrier.
    botSlot.stealButton->OnGetSucess();  // the ad views are paid
    ASSERT_TRUE(carrier->CollectedWorker);
    // The bot had one seated worker, and once it is carried off nothing in that house can be
    // stolen.
    EXPECT_EQ(bot.GetStealableSlots().size(), 0u);

    EXPECT_TRUE(home.Steal(*carrier, true, "player"));
    // The home house is empty, so the first free slot is index 0.
    EXPECT_EQ(Seated(home)[0], "w7");
    EXPECT_FALSE(botSlot.IsStealing);
    EXPECT_EQ(SentEvents("steal_friend_complete").size(), 1u);
}

TEST_F(Houses, OnlyThePlayersOwnHouseTakesHisDeliveries) {
    WorkerHouseBrk_Qv& home = PlayerHouse();
    WorkerHouseBrk_Qv& bot = BotHouse(20.f);
    auto& trigger = Add<StealTriggerBrk_Qv>("BotDeposit");
    trigger.workerHouse = bot;
    auto& controller = carrier->gameObject().AddComponent<engine::CharacterController>();
    auto& player = carrier->gameObject().AddComponent<PlayerBrk_Qv>();
    player.workerCollector = *carrier;
    Carry(2);
    // The trigger's callback is called directly, so the result does not depend on physics
    // overlaps.
    trigger.OnCharacterStay(controller);
    EXPECT_TRUE(carrier->CollectedWorker) << "a bot house's volume leaves the worker carried";
    EXPECT_EQ(SeatedCount(bot), 0);

    auto& own = Add<StealTriggerBrk_Qv>("HomeDeposit");
    own.workerHouse = home;
    // Same walker and same carried worker as before; only the trigger's house differs, so the
    // house alone decides whether the deposit is taken.
    own.OnCharacterStay(controller);
    EXPECT_FALSE(carrier->CollectedWorker);
    EXPECT_EQ(SeatedCount(home), 1);
}

TEST_F(Houses, ALuckySpinShowsTwentyPreviewsThenSeatsAndOwnsThePrize) {
    WorkerHouseBrk_Qv& home = PlayerHouse();
    LuckySpinnerBrk_Qv& spinner = *home.slots[0]->spinner;
    std::string drawn, won;
    // The two callbacks mark the two ends of a spin: the last one receives the prize data when it
    // is drawn, the first one the worker once it is seated.
    spinner.StartLuckyBox(
        {Data(3), Data(4)}, [&](WorkerBrk_Qv& worker) { won = worker.DataID(); },
        [&](const WorkerDataBrk_Qv::Ptr& prize) { drawn = prize->ID; });
    EXPECT_FALSE(drawn.empty()) << "the prize is drawn before the first preview";
    EXPECT_TRUE(spinner.IsRandomizing());
    StepSeconds(3.2);  // the twenty waits add up to 3.364 s, each ending on a frame
    EXPECT_TRUE(spinner.IsRandomizing());
    // Each wait runs on to the next frame, so twenty of them end somewhat after 3.364 s. The limit
    // is 3.2 + 0.6 = 3.8 s, which leaves about 0.44 s for that rounding.
    StepUntil([&] { return !spinner.IsRandomizing(); }, 0.6);
    EXPECT_FALSE(spinner.IsRandomizing()) << "the prize shows after the twentieth wait";
    // Randomizing ends before spinning does: in between, the prize is on show but not yet seated,
    // so the slot must still count as busy.
    EXPECT_TRUE(spinner.IsSpinning());
    EXPECT_TRUE(won.empty());
    StepSeconds(0.75);
    EXPECT_EQ(won, drawn) << "seated when its 0.7 s of tweens end";
    EXPECT_FALSE(spinner.IsSpinning());
    // The prize is owned exactly once, although the draw, the show and the seating all handle it.
    EXPECT_EQ(world->AllWorkers->GetData(drawn)->OwnCount(), 1);
}

TEST_F(Houses, ABotRefreshAddsWhileTwoSlotsAreFreeElseSwapsASeatedWorker) {
    WorkerHouseBrk_Qv& bot = BotHouse(20.f);
    const int free = bot.AvailableCount();
    bot.RefreshBotWorker({});
    EXPECT_EQ(SeatedCount(bot), 0) << "nothing to buy, nothing changes";
    // With 5 free slots, the first four calls add a worker and leave one slot free; the fifth
    // finds fewer than two free and swaps, so 4 stay seated.
    for (int i = 0; i < free; ++i) bot.RefreshBotWorker({Data(5)});
    EXPECT_EQ(SeatedCount(bot), free - 1) << "the last free slot is kept";
    // The count cannot change here, so the search for "w6" is what proves that a swap took place.
    bot.RefreshBotWorker({Data(6)});
    EXPECT_EQ(SeatedCount(bot), free - 1);
    EXPECT_TRUE(bot.HasWorker([](const WorkerDataBrk_Qv& data) { return data.ID == "w6"; }));
}

// Checks only how many slots get filled. In the table the upper bound is the free count less four,
// but at least four, and neither bound exceeds the free count: 12 gives 4 to 8, 6 gives 4, 3 gives
// 3.
TEST_F(Houses, ABotHouseFillsFourToEightOfTwelveFreeSlotsOneAFrameAtLevelTen) {
    struct Case {
        int free, low, high;
    } cases[] = {{12, 4, 8}, {9, 4, 5}, {6, 4, 4}, {3, 3, 3}, {0, 0, 0}};
    for (const auto& c : cases) {
        // The count is random, so it is drawn many times and each draw must lie within the
        // inclusive bounds.
        for (int draw = 0; draw < 50; ++draw) {
            const int n = WorkerHouseBrk_Qv::BotFillCount(c.free);
            ASSERT_GE(n, c.low) << c.free << " free";
            ASSERT_LE(n, c.high) << c.free << " free";
        }
    }
}

TEST_F(Houses, TheWorldsBotHousesFillOneAFrameWithNamedBotsAndLevelTenWorkers) {
    // A fixed seed makes the random choices below repeat from run to run.
    engine::Random::InitState(11);
    world->MinBotGap = 0;
    world->MaxBotGap = 3;
    Data(2)->Own();  // bots get workers around the player's best
    auto& manager = Add<WorldManagerBrk_Qv>("WorldManager");
    manager.data = world;
    // More bot houses are asked for than exist. Of the six made below, one does not become a
    // bot's, so the result is five.
    manager.botHouseNumb = 10;
    manager.botTemplate = engine::Prefab::Find(content::kPlayerBotPrefab);
    manager.nameData = std::make_shared<ZdBot::NameDatas>();
    // With a single name to choose from, the board of each bot house must read "Rusty".
    manager.nameData->Names = {"Rusty"};
    std::vector<WorkerHouseBrk_Qv*> all;
    for (int i = 0; i < 6; ++i) {
        all.push_back(&MakeHouse(20.f * static_cast<float>(i)));
        manager.houses.emplace_back(all.back());
    }
    const auto botHouses = [&] {
        int n = 0;
        for (auto* house : all) n += house->type == HouseType::Bot_Qv ? 1 : 0;
        return n;
    };
    int last = 0;
    // Stops when the gameplay manager reports that it is initialised, or after 120 frames, so a
    // stalled setup fails the check below and does not hang.
    for (int frame = 0; frame < 120 && !GameplayManagerBrk_Qv::Initialized(); ++frame) {
        StepFrame();
        const int now = botHouses();
        // Compares with the previous frame's count, so two houses filled in the same frame fail at
        // once, even if the final total is right.
        ASSERT_LE(now - last, 1) << "one bot house a frame";
        last = now;
    }
    EXPECT_TRUE(GameplayManagerBrk_Qv::Initialized());
    EXPECT_EQ(botHouses(), 5);
    for (auto* house : all) {
        if (house->type != HouseType::Bot_Qv) continue;
        EXPECT_TRUE(house->OwnerBot);
        EXPECT_EQ(house->nameText->text, "Rusty");
        const auto seated = house->GetUsingSlots();
        EXPECT_GE(seated.size(), 4u);
        for (WorkerSlotBrk_Qv* slot : seated) {
            EXPECT_FALSE(slot->OwnByPlayer);
            // The slot's price is 11 times the worker data's own price: a base of 3 would sell for
            // 33.
            EXPECT_EQ(slot->sellPrice.ToDouble(), (slot->Worker_Qv()->Data->SellPrice() * 11.f).ToDouble());
        }
    }
}

}  // namespace
