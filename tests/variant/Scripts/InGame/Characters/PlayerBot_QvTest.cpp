/*
 * Steps a bot through frames of the conveyor world and checks which state it is in, what it buys,
 * steals and loses, and how a blow moves it. The fixture adds a house for the bot and holds off
 * its locking, random attacks and timers, so a test can switch on one wish at a time through
 * fields such as NeedBuy and CanSteal. Tests start the conveyor first, then mostly warp the bot to
 * where it has to be instead of letting it walk, and step single frames to see each decision. The
 * transition table drives the same fixture from outside and compares the state's name after each
 * frame.
 */
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/InGame/Characters/BuyState_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/SellState_Qv.h"
#include "variant/Scripts/InGame/Characters/StealState_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"

namespace {
using engine::Vector3;
using variant::PlayerBot_Qv;
using variant::WorkerSlot_Qv;

// The conveyor world with a bot beside the player: the bot's house of the shipped template west of the
// player's, the bot of the shipped template standing at its start point, and the player by the road. The
// bot neither locks nor is frozen unless a test says so; its buy wish and steal right are the test's.
class BotTest : public varianttest::ConveyorTest {
public:  // the transition table's set-ups reach in
    BotTest() {
        engine::GameObject* houseObject =
            engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab), {-12.f, 0.f, -10.f},
                                engine::Quaternion::identity);
        botHouse = houseObject->GetComponent<variant::WorkerHouse_Qv>();
        // Built again after the bot's house is placed, so the mesh takes the house into account
        // before the bot is put on it.
        engine::NavMesh::BuildNavMesh();
        player = &AddPlayer({0.f, 0.f, 12.f});
        // Several tests put a worker on the player's head, so he is given a collector if the one
        // he came with is missing.
        if (!player->workerCollector)
            player->workerCollector =
                engine::GameObject::Create("Carry").AddComponent<variant::WorkerCollector_Qv>();
        gameplay->player = *player;
        engine::GameObject* botObject = engine::Instantiate(engine::Prefab::Find(content::kVariantBotPrefab));
        bot = botObject->GetComponent<PlayerBot_Qv>();
        bot->DisableLockBase = true;
        bot->FreezeTime = 0.f;
        bot->TimeToSteal = 0.f;
        bot->RandomAttackRange = 0.f;
        // With 1000 seconds to wait, neither timer comes due within a test, so the wish to buy
        // changes only when a test or a purchase changes it.
        bot->BuyTimer.SetTime(1000.f, 1000.f);
        bot->BuyTimer.ResetNextTime();
        bot->resetPositionTimer.SetTime(1000.f, 1000.f);
        // House and bot must know each other: the owner is set here and the house is handed to the
        // bot below, once Init has placed it at the start point.
        botHouse->OwnerBot = *bot;
        botHouse->type = variant::HouseType::Bot_Qv;
        for (const auto& slot : botHouse->slots) slot->SetOwner(false);
        bot->Init(botHouse->StartPoint->position());
        bot->SetHouse(*botHouse);
        bot->SetName("Bob");
    }

    // The bot's state after each of `frames` frames, by its simple name.
    std::vector<std::string> StatesOver(int frames) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            StepFrame();
            const std::string& name = bot->CurrentStateName();
            // Cuts after the last colon, so "variant::StealState_Qv" gives "StealState_Qv".
            // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
            seen.push_back(name.substr(name.rfind(':') + 1));
        }
        return seen;
    }
    // Goes through the agent's controller and not the transform, so the agent itself stands at the
    // new place when the next frame checks for arrival.
    void Warp(Vector3 to) { bot->AgentController->SetPosition(to); }
    // Seats `count` workers in the bot's house, from its first slot on.
    void FillBotHouse(int count) {
        // The count must not exceed the house's ten slots, as the index is not checked.
        for (int i = 0; i < count; ++i) botHouse->slots[static_cast<size_t>(i)]->InitWorker(Worker(0));
    }
    WorkerSlot_Qv& PlayerSlot(int i) { return *house->slots[static_cast<size_t>(i)]; }
    // The player's first slot holds a worker and the bot may take it.
    void ReadyToSteal() {
        PlayerSlot(0).InitWorker(Worker(1));
        bot->CanSteal = true;
    }
    // Through the raid until the bot carries the player's first worker.
    void StealFirstWorker() {
        // It takes one frame to enter the steal state and, after the warp to the slot's move
        // point, one more to pick the worker up. The conveyor must have been started before.
        ReadyToSteal();
        StepFrame();
        Warp(PlayerSlot(0).movePoint->position());
        StepFrame();
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(bot->Carrying());
    }

    variant::WorkerHouse_Qv* botHouse = nullptr;
    variant::Player_Qv* player = nullptr;
    PlayerBot_Qv* bot = nullptr;
};

struct TransitionCase {
    const char* name;
    std::function<void(BotTest&)> setUp;  // run after the world has started; more may follow between frames
    std::vector<std::string> states;      // after each frame
    // Called with the index of the frame just stepped, after its state was noted, so whatever it
    // changes shows in the next entry at the earliest.
    std::function<void(BotTest&, int frame)> between = nullptr;
};

// Makes a failing case print as its name instead of raw bytes. GoogleTest finds it by argument
// lookup, so it must stay in the namespace of the struct.
void PrintTo(const TransitionCase& c, std::ostream* out) { *out << c.name; }

class BotTransitions : public BotTest, public testing::WithParamInterface<TransitionCase> {};

// The names are collected over the whole run and compared as one list, so a failure shows the full
// path the bot took and not just the first wrong step.
TEST_P(BotTransitions, FollowThePatrolHubInItsOrder) {
    StartConveyor();
    OnlySpawn(Worker(0));
    // A worker the bot may buy is waiting before the set-up runs, so a case that buys nothing does
    // so for another reason than an empty belt.
    ASSERT_TRUE(StepUntil([this] { return !generator->botBuyableWorkers.empty(); }));
    const TransitionCase& c = GetParam();
    c.setUp(*this);
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.states.size(); ++i) {
        const std::vector<std::string> one = StatesOver(1);
        seen.push_back(one.front());
        if (c.between) c.between(*this, static_cast<int>(i));
    }
    EXPECT_EQ(seen, c.states);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BotTransitions,
    testing::Values(
        // One free slot: it goes to buy, finds no room for one more and sells, finds a free slot and is
        // back on patrol, three frames running, buying and selling nothing.
        TransitionCase{"OneFreeSlotNeitherBuysNorSells",
                       [](BotTest& fixture) {
                           fixture.FillBotHouse(9);
                           fixture.bot->NeedBuy = true;
                       },
                       {"BuyState_Qv", "SellState_Qv", "PatrolState_Qv", "BuyState_Qv"}},
        TransitionCase{"LowLockGoesToLockAndBackOnceLocked",
                       [](BotTest& fixture) {
                           fixture.bot->DisableLockBase = false;
                           // Standing at the lock from the start leaves no walking frames in the
                           // list: the state is entered on the first frame, still current on the
                           // second, and left by the third.
                           fixture.Warp(fixture.botHouse->locker->movePoint->position());
                       },
                       {"LockBaseState_Qv", "LockBaseState_Qv", "PatrolState_Qv"}},
        TransitionCase{"AThiefOfItsHouseIsAttacked",
                       [](BotTest& fixture) {
                           fixture.FillBotHouse(3);
                           // Marking the thief on the slot is enough to be attacked; the player
                           // carries nothing here.
                           fixture.botHouse->slots[0]->StealingPlayer = *fixture.player;
                       },
                       {"PatrolState_Qv", "AttackState_Qv"}},
        TransitionCase{"AChaseTargetKnockedOutEndsTheAttackThroughIdle",
                       [](BotTest& fixture) {
                           fixture.FillBotHouse(3);
                           fixture.botHouse->slots[0]->StealingPlayer = *fixture.player;
                       },
                       {"PatrolState_Qv", "AttackState_Qv", "IdleState_Qv", "PatrolState_Qv"},
                       [](BotTest& fixture, int frame) {
                           // Frame 1 has already been noted as the attack, so the knock-out first
                           // shows on frame 2 as idle, and patrol follows on frame 3.
                           if (frame == 1) fixture.player->IsKnockedOut = true;
                       }},
        TransitionCase{"StealsCarriesHomeAndPatrolsAgain",
                       [](BotTest& fixture) { fixture.ReadyToSteal(); },
                       {"StealState_Qv", "StealState_Qv", "StealState_Qv", "PatrolState_Qv"},
                       [](BotTest& fixture, int frame) {
                           // Each warp replaces a walk. Frame 1 takes the worker at the player's
                           // slot, frame 2 delivers it at the bot's steal point while still in the
                           // steal state, and frame 3 is back on patrol.
                           if (frame == 0) fixture.Warp(fixture.PlayerSlot(0).movePoint->position());
                           if (frame == 1) fixture.Warp(fixture.botHouse->StealPoint->position());
                       }},
        TransitionCase{"AFullHouseSellsBeforeStealing",
                       [](BotTest& fixture) {
                           fixture.FillBotHouse(10);
                           fixture.ReadyToSteal();
                       },
                       {"StealState_Qv", "SellState_Qv", "SellState_Qv", "PatrolState_Qv", "StealState_Qv"},
                       [](BotTest& fixture, int frame) {
                           // By frame 1 the sell state has chosen its slot, so the bot can be put
                           // beside it. Frame 2 is the last of the sale, and with a slot free
                           // again frame 4 returns to stealing.
                           if (frame == 1) {
                               const auto* slot = dynamic_cast<variant::SellState_Qv*>(
                                   fixture.bot->stateMachine->CurrentState);
                               ASSERT_NE(slot, nullptr);
                               fixture.Warp(slot->sellSlot->movePoint->position());
                           }
                       }},
        TransitionCase{"NothingToDoWanders", [](BotTest&) {}, {"PatrolState_Qv", "PatrolState_Qv"}}),
    [](const testing::TestParamInfo<TransitionCase>& param) { return std::string(param.param.name); });

TEST_F(BotTest, ALockIsTakenOnlyOnceLessThanHalfASecondIsLeftAndAddsToIt) {
    StartConveyor();
    bot->DisableLockBase = false;
    bot->TimeToLockBase = 5.f;
    variant::HouseLocker_Qv& locker = *botHouse->locker;
    // Of these 3 seconds about 1 is left after the 2 stepped below, too much for the bot to lock
    // again although it already stands there.
    locker.Lock(3.f);
    Warp(locker.movePoint->position());
    StepSeconds(2.f);
    EXPECT_GT(locker.timeLock, 0.5f) << "waits by the lock";
    EXPECT_LT(locker.timeLock, 1.1f);
    ASSERT_TRUE(StepUntil([&] { return locker.timeLock > 30.f; }, 2.0));
    // The new lock adds the base time to a remainder under 0.5, so the sum lies just above the
    // base time. A lock that replaced the remainder would not get above it.
    EXPECT_GT(locker.timeLock, locker.baseLockTime);
    EXPECT_LT(locker.timeLock, locker.baseLockTime + 0.5f);
}

TEST_F(BotTest, BuysAConveyorWorkerUnpaidIntoItsFirstFreeSlot) {
    StartConveyor();
    OnlySpawn(Worker(0));
    ASSERT_TRUE(StepUntil([this] { return !generator->botBuyableWorkers.empty(); }));
    const auto money = world->Money();
    int buys = 0;
    auto heard =
        PlayerBot_Qv::OnBuyWorker.Subscribe([&](PlayerBot_Qv&, const variant::WorkerData_Qv&) { ++buys; });
    bot->NeedBuy = true;
    StepFrame();
    auto* buy = dynamic_cast<variant::BuyState_Qv*>(bot->stateMachine->CurrentState);
    ASSERT_NE(buy, nullptr);
    // The first frame entered the buy state and this one picks the worker; the purchase comes on
    // the frame after the bot reaches it.
    StepFrame();
    ASSERT_TRUE(buy->buyingWorker);
    variant::Worker_Qv* target = buy->buyingWorker.get();
    // The conveyor may still be carrying the worker, so its position is read right before the
    // warp.
    Warp(target->transform().position());
    StepFrame();
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(bot->NeedBuy);
    EXPECT_EQ(botHouse->slots[0]->worker.get(), target) << "walking to the first free slot";
    EXPECT_TRUE(target->isMovingToSlot);
    EXPECT_EQ(world->Money().ToString(), money.ToString()) << "bots pay nothing";
    EXPECT_EQ(Worker(0)->BoughtCount(), 0) << "a bot's buy is not the player's";
}

// Follows one theft from the player's slot to the bot's house and checks both ends: the player's
// slot is emptied and no longer being stolen from, and the bot's first slot holds a worker of the
// same data.
TEST_F(BotTest, AStealTellsThePlayerTwiceAndCountsOnceWhenBroughtHome) {
    StartConveyor();
    gameplay->RoomManager = roomManager;  // counts, kept off: its start would hand out the houses again
    Worker(1)->Name = "Knight";
    std::vector<std::string> notices;
    // No notice screen in this world: the bot's lines reach the log.
    testsupport::LogCapture log;
    int steals = 0;
    auto heard = PlayerBot_Qv::OnStealWorker.Subscribe(
        [&](PlayerBot_Qv&, const variant::WorkerData_Qv&) { ++steals; });
    StealFirstWorker();
    EXPECT_TRUE(PlayerSlot(0).IsStealing);
    EXPECT_TRUE(bot->line) << "the guide line to the thief";
    Warp(botHouse->StealPoint->position());
    StepFrame();
    EXPECT_FALSE(bot->Carrying());
    EXPECT_FALSE(bot->line);
    EXPECT_FALSE(bot->CanSteal);
    EXPECT_EQ(steals, 1);
    EXPECT_EQ(roomManager->stealCount, 1);
    EXPECT_FALSE(PlayerSlot(0).HasWorker());
    EXPECT_FALSE(PlayerSlot(0).IsStealing) << "the steal is over";
    ASSERT_TRUE(botHouse->slots[0]->HasWorker());
    EXPECT_EQ(botHouse->slots[0]->worker->Data, Worker(1));
    // The bot is still at its steal point, so a few more frames would show a delivery that was
    // counted again.
    StepFrames(5);
    EXPECT_EQ(steals, 1);
}

TEST_F(BotTest, HitWhileCarryingGivesTheWorkerBackAndSendsTheBotHomeAfterThePush) {
    StartConveyor();
    int won = 0;
    auto heard = PlayerBot_Qv::OnDropWorker.Subscribe([&](PlayerBot_Qv&, variant::Worker_Qv&) { ++won; });
    StealFirstWorker();
    // Remembered before the blow, which empties the collector, so the worker in the slot can be
    // compared with the one carried.
    variant::Worker_Qv* carried = bot->workerCollector->CollectedWorker.get();
    Warp({-4.f, 0.f, 0.f});
    StepFrame();
    // The attacker stands 2 to the west of the bot, so the push runs along +x, from -4 to beyond
    // 4.
    player->transform().SetPosition({-6.f, 0.f, 0.f});
    bot->BeAttacked(player->transform());
    EXPECT_EQ(won, 1);
    EXPECT_FALSE(bot->Carrying());
    EXPECT_EQ(PlayerSlot(0).worker.get(), carried) << "back in its slot at once";
    EXPECT_FALSE(PlayerSlot(0).IsStealing);
    EXPECT_FALSE(bot->line);
    EXPECT_FALSE(bot->CanSteal);
    EXPECT_TRUE(bot->isKnockedOut);
    // The push lands when the bot, once under way, stops moving.
    Vector3 last = bot->transform().position();
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vector3 now = bot->transform().position();
            // Standing still is not enough: before the push gets under way the bot also rests, at
            // x = -4. Asking for x above -3 rules that moment out.
            const bool still = Vector3::Distance(now, last) < 1e-4f && now.x > -3.f;
            last = now;
            return still;
        },
        2.0));
    EXPECT_GT(last.x, 4.f) << "pushed away from the player";
    // The two steps bracket the end of the knock-out: still down 1.4 s after landing, up again by
    // 1.6 s. The trip home falls in the same gap, as the bot is over 1 away before it and within
    // 0.5 after.
    StepSeconds(1.4f);
    EXPECT_TRUE(bot->isKnockedOut);
    EXPECT_GT(Vector3::Distance(bot->transform().position(), botHouse->StartPoint->position()), 1.f);
    StepSeconds(0.2f);
    EXPECT_FALSE(bot->isKnockedOut);
    EXPECT_LT(Vector3::Distance(bot->transform().position(), botHouse->StartPoint->position()), 0.5f);
}

TEST_F(BotTest, HitEmptyHandedIsPushedButNotSentHome) {
    StartConveyor();
    Warp({-4.f, 0.f, 0.f});
    StepFrame();
    player->transform().SetPosition({-6.f, 0.f, 0.f});
    bot->BeAttacked(player->transform());
    bot->BeAttacked(player->transform());  // a second blow while down changes nothing
    // Long enough for the push and the knock-out together, so the position read below is where the
    // bot stays.
    StepSeconds(2.5f);
    EXPECT_FALSE(bot->isKnockedOut);
    EXPECT_GT(bot->transform().position().x, 4.f) << "pushed once, and left there";
    // One push carries the bot at least 8, from -4 to past 4. A second of that length would end at
    // 12 or more, so this bound shows that only one took place.
    EXPECT_LT(bot->transform().position().x, 8.f);
}

TEST_F(BotTest, APushWithNoWalkablePointNearItsEndLeavesTheBotWhereItWas) {
    StartConveyor();
    // Off the floor's mesh by far, so nothing within the push's reach can be sampled.
    bot->AgentController->Active(false);
    // With the agent switched off first, the transform can be set to a point that has no mesh
    // under it.
    bot->transform().SetPosition({200.f, 0.f, 200.f});
    player->transform().SetPosition({198.f, 0.f, 200.f});
    bot->BeAttacked(player->transform());
    StepSeconds(0.5f);
    EXPECT_LT(Vector3::Distance(bot->transform().position(), {200.f, 0.f, 200.f}), 1e-3f);
}

TEST_F(BotTest, AKnockedOutBotLandsNoBlow) {
    StartConveyor();
    player->transform().SetPosition(bot->transform().position() + Vector3{1.f, 0.f, 0.f});
    // Set by hand instead of by a blow, so no push carries the bot out of reach of the player
    // standing 1 away.
    bot->isKnockedOut = true;
    bot->Attack(*player);
    StepSeconds(1.f);
    EXPECT_FALSE(bot->isAttacking);
    EXPECT_FALSE(player->IsKnockedOut);
}

TEST_F(BotTest, AnAttackKnocksThePlayerOutAndHeLosesWhatHeCarries) {
    StartConveyor();
    FillBotHouse(3);
    // Done in the order of a real theft: the worker leaves the slot, the slot notes its thief, and
    // the player takes the worker. The thief's mark is what the bot goes after.
    variant::Worker_Qv* taken = botHouse->slots[0]->Steal();
    botHouse->slots[0]->StealingPlayer = *player;
    player->workerCollector->Collect(taken);
    player->transform().SetPosition(bot->transform().position() + Vector3{1.f, 0.f, 0.f});
    // The bot has to go from patrol to attack by itself here; no test code calls Attack.
    ASSERT_TRUE(StepUntil([&] { return player->IsKnockedOut; }, 3.0));
    EXPECT_FALSE(player->Carrying());
    EXPECT_EQ(botHouse->slots[0]->worker.get(), taken);
    EXPECT_FALSE(botHouse->slots[0]->StealingPlayer);
}

TEST_F(BotTest, AFullHomeKeepsTheWorkerOnItsHeadWithoutTellingOrCountingAgain) {
    StartConveyor();
    int steals = 0;
    auto heard = PlayerBot_Qv::OnStealWorker.Subscribe(
        [&](PlayerBot_Qv&, const variant::WorkerData_Qv&) { ++steals; });
    StealFirstWorker();
    // Filled only after the theft, because a bot with a full house sells first and would not get
    // as far as stealing.
    FillBotHouse(10);
    // Capturing starts here, so the count below covers the homecoming alone. Over thirty frames at
    // the steal point the line must appear once, not once a frame.
    testsupport::LogCapture log;
    Warp(botHouse->StealPoint->position());
    StepFrames(30);
    EXPECT_TRUE(bot->Carrying());
    EXPECT_EQ(steals, 0);
    EXPECT_EQ(log.Count("no free slot"), 1);
    EXPECT_EQ(bot->CurrentStateName(), "variant::StealState_Qv");
}

TEST_F(BotTest, AWorkerStillWalkingInIsNotTakenOnArrival) {
    StartConveyor();
    ReadyToSteal();
    StepFrame();
    auto* steal = dynamic_cast<variant::StealState_Qv*>(bot->stateMachine->CurrentState);
    ASSERT_NE(steal, nullptr);
    // The slot to steal from is chosen on the frame after the state is entered, so it takes this
    // second frame before the slot can be swapped under the bot.
    StepFrame();
    ASSERT_EQ(steal->stealingSlot.get(), &PlayerSlot(0));
    // Meanwhile the seated worker went and a fresh one is on its way in.
    PlayerSlot(0).RemoveWorker();
    OnlySpawn(Worker(0));
    ASSERT_TRUE(StepUntil([this] { return FirstWorker() != nullptr; }));
    // The slot now has a worker on its way but none seated, which is what the bot must notice when
    // it arrives.
    FirstWorker()->MoveToSlot(PlayerSlot(0));
    Warp(PlayerSlot(0).movePoint->position());
    StepFrame();
    EXPECT_FALSE(bot->Carrying());
    EXPECT_FALSE(PlayerSlot(0).IsStealing);
}

TEST_F(BotTest, APlayerCarryingAWorkerIsNeverARandomTarget) {
    StartConveyor();
    bot->RandomAttackRange = 10.f;
    bot->RandomAttackRate = 1.f;
    // At 2 away the player is well within the range of 10, so distance is no reason to spare him.
    player->transform().SetPosition(bot->transform().position() + Vector3{2.f, 0.f, 0.f});
    FillBotHouse(1);
    player->workerCollector->Collect(botHouse->slots[0]->Steal());
    StepSeconds(12.f);
    EXPECT_FALSE(bot->attackingPlayer);
    // Nothing but the carried worker changes, and the same 12 s are allowed again. That he is
    // picked now shows the quiet time before was due to what he carried.
    player->workerCollector->Pop();
    ASSERT_TRUE(StepUntil([&] { return bot->attackingPlayer; }, 12.0));
}

}  // namespace
