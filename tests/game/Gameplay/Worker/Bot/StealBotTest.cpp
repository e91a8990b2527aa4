/*
 * Tests a bot's state machine in a small world with two houses, real navigation and pooled
 * workers. From patrol the bot goes off to lock its house, steal a seated worker or buy one from
 * the field; a worker it has taken is brought home and seated, and the bot patrols again. CanSteal
 * and NeedBuy are the rights that open the stealing and buying branches. A table checks single
 * decisions within one frame, and the longer tests below walk whole trips, including targets lost
 * on the way and a house that fills up meanwhile.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/BringBackStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/BuyStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/IdleStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/LockBaseStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/PatrolStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/SellStateBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/States/StealStateBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

using namespace game;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* kWorkerTemplate = "Tests/StealBot/Worker";

// A floor with two houses facing each other across it: the player's at z = -10, the bot's at z = +10,
// each a row of slots with a saver and a lock, and a bot on the floor's centre. Bots walk for real.
class StealBot : public testsupport::GameDataTest {
public:
    // The table's steps are functions outside the class that receive the fixture, so what they use
    // has to be public.
    PlayerBotBrk_Qv& Bot() { return *bot; }
    std::vector<WorkerSlotBrk_Qv*>& PlayerSlots() { return player.slots; }
    std::vector<WorkerSlotBrk_Qv*>& OwnSlots() { return own.slots; }
    HouseLockerBrk_Qv& PlayerLocker() { return *player.locker; }
    HouseLockerBrk_Qv& OwnLocker() { return *own.locker; }

    // Holds plain pointers into the scene and owns nothing; the objects belong to the engine.
    struct House {
        WorkerHouseBrk_Qv* house = nullptr;
        std::vector<WorkerSlotBrk_Qv*> slots;
        HouseLockerBrk_Qv* locker = nullptr;
    };

    WorkerDataBrk_Qv::Ptr data = MakeWorker("w0", 0);
    std::shared_ptr<WorldDataBrk_Qv> world = MakeWorld("lava", 1);
    GameplayManagerBrk_Qv* gameplay = nullptr;
    WorkerGeneratorBrk_Qv* generator = nullptr;
    House player;
    House own;
    PlayerBotBrk_Qv* bot = nullptr;

    StealBot() {
        // The prefab registry can still hold the template from an earlier test, so it is
        // registered only if absent.
        if (!engine::Prefab::Exists(kWorkerTemplate)) {
            engine::Prefab::Register(kWorkerTemplate,
                                     [](GameObject& root) { root.AddComponent<WorkerBrk_Qv>(); });
        }
        data->Name = "Tiny";
        world->WorkerTemplate = engine::Prefab::Find(kWorkerTemplate);
        AddLoader(world);
        AddAppManager();
        // The box is centred at -0.5 and 1 high, so its top lies at 0. It reaches from -20 to 20,
        // which leaves both houses on walkable ground. It must be in place before the mesh is
        // built, and the mesh before the bot is made.
        navtest::MakeNavBox("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        engine::NavMesh::BuildNavMesh();
        gameplay = &Add<GameplayManagerBrk_Qv>("GameplayManager");
        generator = &Add<WorkerGeneratorBrk_Qv>("Generator");
        player = MakeHouse("PlayerHouse", -10.f, 4);
        own = MakeHouse("BotHouse", 10.f, 4);
        player.house->InitPlayerHouse();
        // Tells the bot whom to steal from: it finds the victim's house through the gameplay
        // manager.
        gameplay->PlayerHouse = player.house;
        // Made last, because MakeBot reads own.house.
        bot = &MakeBot();
        StepFrame();
    }

    House MakeHouse(const std::string& name, float z, int slotCount) {
        House out;
        GameObject& root = GameObject::Create(name);
        root.transform().SetPosition({0.f, 0.f, z});
        for (int i = 0; i < slotCount; ++i) {
            GameObject& slotObject = GameObject::Create(name + "Slot" + std::to_string(i));
            slotObject.transform().SetParent(root.transform(), false);
            // Four slots come to stand at x = -6, -2, 2 and 6.
            slotObject.transform().SetLocalPosition({-6.f + 4.f * static_cast<float>(i), 0.f, 0.f});
            auto& slot = slotObject.AddComponent<WorkerSlotBrk_Qv>();
            slot.characterSlot = slotObject.transform();
            slot.movePoint = slotObject.transform();
            auto& saver = slotObject.AddComponent<WorkerSlotSaverBrk_Qv>();
            saver.ID = std::to_string(i);
            // Slot and saver point at each other. Seating a worker goes through the slot, and the
            // saver then reports that worker's ID.
            saver.slot = slot;
            slot.saver = saver;
            out.slots.push_back(&slot);
        }
        out.locker = &root.AddComponent<HouseLockerBrk_Qv>();
        out.house = &root.AddComponent<WorkerHouseBrk_Qv>();
        // A second pass, because the house component has to exist before slots can be entered in
        // it and point back to it.
        for (WorkerSlotBrk_Qv* slot : out.slots) {
            out.house->slots.emplace_back(slot);
            out.house->savers.emplace_back(slot->saver);
            slot->House = out.house;
        }
        out.house->locker = out.locker;
        GameObject& start = GameObject::Create(name + "Start");
        // Three metres from the house towards the centre: z = -7 for the player's and 7 for the
        // bot's. The same point serves for arriving and for stealing.
        start.transform().SetPosition({0.f, 0.f, z > 0.f ? z - 3.f : z + 3.f});
        out.house->StartPoint = start.transform();
        out.house->StealPoint = start.transform();
        return out;
    }

    PlayerBotBrk_Qv& MakeBot() {
        GameObject& go = GameObject::Create("Bot");
        go.AddComponent<engine::NavMeshAgent>().speed = 8.f;
        // Agent and controller go on before the bot component, which relies on them for walking.
        go.AddComponent<NavmeshAgentControllerBrk_Qv>();
        GameObject& carry = GameObject::Create("BotCarry");
        carry.transform().SetParent(go.transform(), false);
        auto& collector = carry.AddComponent<WorkerCollectorBrk_Qv>();
        auto& made = go.AddComponent<PlayerBotBrk_Qv>();
        made.workerCollector = collector;
        made.DisableLockBase = true;  // locking has its own tests
        // With no freeze and no waiting time to steal, a transition depends on the world and not
        // on elapsed seconds. The lock test below sets its own freeze time.
        made.FreezeTime = 0.f;
        made.TimeToSteal = 0.f;
        // Puts the timer's next turn far beyond the length of a test, so that NeedBuy is granted
        // by the tests. The reset makes the new range count for the wait already running.
        made.BuyTimer.SetTime(1000.f, 1000.f);
        made.BuyTimer.ResetNextTime();
        // The bot needs a home before it is initialized and begins to decide.
        made.SetHouse(own.house);
        made.Init({0.f, 0.f, 0.f});
        made.SetName("Rusty");
        return made;
    }

    // Expects an empty slot; use Fill where some may be taken already.
    WorkerBrk_Qv& Seat(WorkerSlotBrk_Qv& slot) {
        slot.InitWorker(data);
        return *slot.Worker_Qv();
    }
    void Fill(const std::vector<WorkerSlotBrk_Qv*>& slots) {
        for (WorkerSlotBrk_Qv* slot : slots) {
            if (!slot->HasWorker()) Seat(*slot);
        }
    }
    WorkerBrk_Qv& FieldWorker(Vector3 at) {
        auto* worker = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate, at);
        // The data goes in before the worker is offered for collection, so it can't be taken while
        // it is still blank.
        worker->SetData(data);
        worker->EnterCollectablePool(generator, 600.f);
        // The worker is spawned by hand and not by the generator, so it must be entered here for
        // the bot to find it as something to buy.
        generator->botBuyableWorkers.emplace_back(worker);
        return *worker;
    }
    int Seated(const std::vector<WorkerSlotBrk_Qv*>& slots) const {
        int n = 0;
        for (const WorkerSlotBrk_Qv* slot : slots) n += slot->HasWorker() ? 1 : 0;
        return n;
    }

    template <typename State>
    bool In() {
        // Compares addresses, which works because the machine keeps one object per state type and
        // GetState returns that same object.
        return bot->stateMachine.CurrentState == &bot->stateMachine.GetState<State>();
    }
    template <typename State>
    bool StepUntilIn(double seconds = 10.0) {
        // Gives false when the time runs out, so callers assert on it instead of going on in the
        // wrong state.
        return StepUntil([this] { return In<State>(); }, seconds);
    }
};

// One frame of decisions from a given state in a given world: where the bot goes next.
struct Transition {
    const char* name;
    // May also prepare the world, where a state has to find its workers already there on entering.
    std::function<void(StealBot&)> from;   // puts the bot in its state
    std::function<void(StealBot&)> given;  // the world it decides in
    std::function<bool(StealBot&)> to;
};

// Shows a row by its name in test output, since its function members have no readable form.
void PrintTo(const Transition& row, std::ostream* out) { *out << row.name; }

template <typename State>
void Enter(StealBot& t) {
    // Forces the state without the conditions that normally lead to it, so a row can test a state
    // on its own.
    t.Bot().stateMachine.ChangeState<State>();
}
template <typename State>
bool Is(StealBot& t) {
    return t.template In<State>();
}
void Nothing(StealBot&) {}
// Stealing takes both the right and somebody to take. The rows with a locked or empty house each
// spoil one condition and expect the bot to stay on patrol.
void MayStealASeatedWorker(StealBot& t) {
    t.Bot().CanSteal = true;
    t.Seat(*t.PlayerSlots()[0]);
}
// The worker is 5 m from the bot, too far to be reached in the single frame a row runs.
void WantsToBuy(StealBot& t) {
    t.Bot().NeedBuy = true;
    t.FieldWorker({0.f, 0.f, 5.f});
}

using namespace game::StealBot;
// Rows follow the states in turn. Patrol rows enter first and then change the world; several buy
// and steal rows set up the world first and enter last, so the state starts with its workers in
// place. The rows where a bot stays matter as much as those where it moves on, as they pin down
// the conditions that block a move.
const Transition kTransitions[] = {
    {"patrol_knocked_out_stays", Enter<PatrolStateBrk_Qv>,
     [](StealBot& t) {
         WantsToBuy(t);
         t.Bot().isKnockedOut = true;
     },
     Is<PatrolStateBrk_Qv>},
    {"patrol_lock_running_low_locks", Enter<PatrolStateBrk_Qv>,
     [](StealBot& t) { t.Bot().DisableLockBase = false; }, Is<LockBaseStateBrk_Qv>},
    {"patrol_may_steal_steals", Enter<PatrolStateBrk_Qv>, MayStealASeatedWorker, Is<StealStateBrk_Qv>},
    {"patrol_player_house_locked_stays", Enter<PatrolStateBrk_Qv>,
     [](StealBot& t) {
         // Everything needed for stealing is present, so the lock alone can be what holds the bot
         // back.
         MayStealASeatedWorker(t);
         t.PlayerLocker().Lock(60.f);
     },
     Is<PatrolStateBrk_Qv>},
    {"patrol_player_house_empty_stays", Enter<PatrolStateBrk_Qv>,
     [](StealBot& t) { t.Bot().CanSteal = true; }, Is<PatrolStateBrk_Qv>},
    {"patrol_wants_to_buy_buys", Enter<PatrolStateBrk_Qv>, WantsToBuy, Is<BuyStateBrk_Qv>},
    {"patrol_nothing_to_buy_stays", Enter<PatrolStateBrk_Qv>, [](StealBot& t) { t.Bot().NeedBuy = true; },
     Is<PatrolStateBrk_Qv>},
    {"lock_base_lock_long_enough_patrols", Enter<LockBaseStateBrk_Qv>,
     [](StealBot& t) {
         t.Bot().DisableLockBase = false;
         t.OwnLocker().Lock(60.f);
     },
     Is<PatrolStateBrk_Qv>},
    {"buy_one_slot_left_at_home_sells",
     [](StealBot& t) {
         WantsToBuy(t);
         // Three of four slots are taken. Buying gives way to selling while one slot is still
         // free, whereas the stealing row below fills the whole house first.
         for (int i = 0; i < 3; ++i) t.Seat(*t.OwnSlots()[static_cast<size_t>(i)]);
         Enter<BuyStateBrk_Qv>(t);
     },
     Nothing, Is<SellStateBrk_Qv>},
    {"buy_no_longer_wanted_patrols", Enter<BuyStateBrk_Qv>, Nothing, Is<PatrolStateBrk_Qv>},
    {"buy_worker_reached_brings_back",
     [](StealBot& t) {
         t.Bot().NeedBuy = true;
         // Placed on the bot itself, so the worker counts as reached without any walking.
         t.FieldWorker(t.Bot().GetPosition());
         Enter<BuyStateBrk_Qv>(t);
     },
     Nothing, Is<BringBackStateBrk_Qv>},
    {"steal_own_house_full_sells",
     [](StealBot& t) {
         MayStealASeatedWorker(t);
         t.Fill(t.OwnSlots());
         Enter<StealStateBrk_Qv>(t);
     },
     Nothing, Is<SellStateBrk_Qv>},
    {"steal_nothing_left_patrols", Enter<StealStateBrk_Qv>, [](StealBot& t) { t.Bot().CanSteal = true; },
     Is<PatrolStateBrk_Qv>},
    {"sell_nothing_seated_patrols", Enter<SellStateBrk_Qv>, Nothing, Is<PatrolStateBrk_Qv>},
    {"bring_back_nothing_carried_idles", Enter<BringBackStateBrk_Qv>, Nothing, Is<IdleStateBrk_Qv>},
    {"idle_on_its_feet_patrols", Enter<IdleStateBrk_Qv>, Nothing, Is<PatrolStateBrk_Qv>},
};

class StealBotTransitions : public StealBot, public testing::WithParamInterface<Transition> {};

TEST_P(StealBotTransitions, OneFrameOfDecision) {
    const Transition& row = GetParam();
    row.from(*this);
    row.given(*this);
    // Exactly one frame: with more, the bot could pass through the expected state and already be
    // in the next.
    StepFrame();
    EXPECT_TRUE(row.to(*this)) << "now in " << Bot().CurrentStateName();
}

INSTANTIATE_TEST_SUITE_P(Table, StealBotTransitions, testing::ValuesIn(kTransitions),
                         [](const testing::TestParamInfo<Transition>& p) {
                             // The row names become part of the test names, so they must be unique
                             // and made of letters, digits and underscores.
                             return std::string(p.param.name);
                         });

TEST_F(StealBot, StealsASeatedWorkerOfThePlayerAndSeatsItAtHome) {
    Seat(*player.slots[1]);
    // Makes sure the save was written, or the empty ID checked at the end would prove nothing.
    ASSERT_EQ(player.slots[1]->saver->WorkerID(), "w0");
    int steals = 0;
    auto counting =
        PlayerBotBrk_Qv::OnStealFromPlayer.Subscribe([&](PlayerBotBrk_Qv&, WorkerBrk_Qv&) { ++steals; });
    bot->CanSteal = true;

    // The full name is needed: inside this test StealBot alone means the fixture, not the
    // namespace of the states.
    ASSERT_TRUE(StepUntilIn<game::StealBot::BringBackStateBrk_Qv>());
    EXPECT_FALSE(player.slots[1]->HasWorker());
    // The bot changes its pace while it carries a worker stolen from the player and returns to
    // SpeedBot after the delivery.
    EXPECT_EQ(bot->GetSpeed(), bot->StealPlayerSpeed);
    EXPECT_EQ(steals, 1);
    EXPECT_EQ(AppManagerBrk_Qv::Ins()->LastNotice(), "Rusty is stealing your Tiny");

    ASSERT_TRUE(StepUntilIn<game::StealBot::PatrolStateBrk_Qv>());
    EXPECT_FALSE(player.slots[1]->HasWorker());
    // The theft must also clear the saved slot, or the worker would exist in both houses after a
    // reload.
    EXPECT_EQ(player.slots[1]->saver->WorkerID(), "");
    EXPECT_EQ(Seated(own.slots), 1);
    EXPECT_FALSE(bot->CarriedWorker());
    // A delivery spends both rights: no buying nor stealing until they are granted again.
    EXPECT_FALSE(bot->CanSteal);
    EXPECT_FALSE(bot->NeedBuy);
    EXPECT_EQ(bot->GetSpeed(), bot->SpeedBot);
}

TEST_F(StealBot, BuysAFieldWorkerAndSeatsItAtHome) {
    WorkerBrk_Qv& worker = FieldWorker({6.f, 0.f, 0.f});
    bot->NeedBuy = true;
    ASSERT_TRUE(StepUntilIn<game::StealBot::BringBackStateBrk_Qv>());
    EXPECT_EQ(bot->CarriedWorker(), &worker);
    EXPECT_TRUE(worker.BeStealed());  // taken outside every steal zone: owned at once
    // A bought worker is carried at the normal pace; the other speed is for thefts from the
    // player.
    EXPECT_EQ(bot->GetSpeed(), bot->SpeedBot);

    ASSERT_TRUE(StepUntil([&] { return Seated(own.slots) == 1; }));
    EXPECT_FALSE(bot->NeedBuy);
}

TEST_F(StealBot, AFullHouseDoesNotKeepTheBotAtItsDoor) {
    FieldWorker({6.f, 0.f, 0.f});
    bot->NeedBuy = true;
    ASSERT_TRUE(StepUntilIn<game::StealBot::BringBackStateBrk_Qv>());
    // Filled only now, because a full house at the start would have sent the bot to sell and not
    // to buy.
    Fill(own.slots);  // the house filled up while the bot walked home

    ASSERT_TRUE(StepUntilIn<game::StealBot::PatrolStateBrk_Qv>());
    // The worker is let go even though no slot could take it, so the bot is not left carrying it
    // on patrol.
    EXPECT_FALSE(bot->CarriedWorker());
    // Still the four seated by Fill, so nobody was pushed out to make room.
    EXPECT_EQ(Seated(own.slots), static_cast<int>(own.slots.size()));
}

TEST_F(StealBot, ATargetTakenFirstIsReplacedOrGivenUp) {
    // At 12 m the bot can't arrive within the few frames of this test, so what changes its mind is
    // the target being taken.
    WorkerBrk_Qv& first = FieldWorker({12.f, 0.f, 0.f});
    bot->NeedBuy = true;
    StepFrame();
    ASSERT_TRUE(In<game::StealBot::BuyStateBrk_Qv>());
    // Added after the bot has chosen, so the first target is certain to be the other worker.
    WorkerBrk_Qv& second = FieldWorker({-12.f, 0.f, 0.f});
    first.SetCollected(true);  // the player picked it up
    StepFrame();
    // The bot stays in the same state and changes its target there. It goes back to patrol only
    // when no other worker is left, as the next step shows.
    EXPECT_EQ(bot->stateMachine.GetState<game::StealBot::BuyStateBrk_Qv>().buyingWorker.get(), &second);
    second.SetCollected(true);
    StepFrame();
    EXPECT_TRUE(In<game::StealBot::PatrolStateBrk_Qv>());
}

TEST_F(StealBot, LocksItsHouseOnlyOnceTheLockHasNearlyRunOut) {
    bot->DisableLockBase = false;
    bot->TimeToLockBase = 5.f;
    // With 3 s left against a limit of 5, the bot sets out straight away. The lock still runs when
    // it arrives, so the test can tell walking there from locking.
    own.locker->Lock(3.f);
    StepFrame();
    ASSERT_TRUE(In<game::StealBot::LockBaseStateBrk_Qv>());
    ASSERT_TRUE(StepUntil(
        [&] { return (bot->GetPosition() - own.locker->transform().position()).magnitude() < 2.f; }));
    EXPECT_LT(own.locker->timeLock(), 3.f);  // walked there without topping up early
    // The remaining time jumps above 100 s only through a new lock, which the bot makes after
    // waiting at the house for the old one to run down.
    ASSERT_TRUE(StepUntil([&] { return own.locker->timeLock() > 100.f; }, 5.0));
    StepFrame();
    EXPECT_TRUE(In<game::StealBot::PatrolStateBrk_Qv>());
}

TEST_F(StealBot, DoesNotRelockForItsFreezeTimeAfterThePlayerBrokeTheLock) {
    bot->DisableLockBase = false;
    bot->TimeToLockBase = 5.f;
    bot->FreezeTime = 30.f;
    own.locker->Lock(60.f);
    // With about 59 s left the lock is far above the limit of 5, so up to here the bot has no
    // reason to act.
    StepSeconds(1.0);
    own.locker->Unlock();  // the player paid to break it
    // The freeze counts from the unlocking. After 29 s of 30 the open house must still be left
    // alone, and the further 1.5 s below make it 30.5.
    StepSeconds(29.0);
    EXPECT_FALSE(bot->NeedLockBase());
    EXPECT_FALSE(In<game::StealBot::LockBaseStateBrk_Qv>());
    StepSeconds(1.5);
    EXPECT_TRUE(bot->NeedLockBase());
}

}  // namespace
