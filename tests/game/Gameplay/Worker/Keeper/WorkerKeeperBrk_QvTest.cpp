/*
 * Runs the boss keeper against the real player on a small navigation mesh and checks patrol,
 * chase, strike, shield and sleep. The fixture creates the managers a strike needs, then the floor
 * and its mesh, then the player, and the keeper last. Most tests set the jump tutorial flag to let
 * the keeper chase, then wait for a strike or a knockdown. Results are read from the keeper's
 * state name, the player's flags, the shield offer count and the logged events.
 */
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "content/Builders/Keeper.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/SleepStateBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/CollectableWorker.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"
#include "tests/engine/navigation/NavigationTestSupport.h"

namespace {
using engine::Vector3;
using game::PlayerBrk_Qv;
using game::WorkerKeeperBrk_Qv;

constexpr float kField = 20.f;
// States are compared by the name the state machine reports, so renaming a state class or its
// namespace means changing these strings.
constexpr const char* kPatrol = "Keeper::PatrolStateBrk_Qv";
constexpr const char* kChase = "Keeper::ChaseStateBrk_Qv";

// A worker that only says whether its theft is complete and records its drop.
class FieldWorker : public game::CollectableWorker {
public:
    bool stealed = false;
    int drops = 0;
    void EnterSlot(engine::Transform& slot) override { transform().SetParent(slot); }
    // Reports no slot, so the worker counts as one from the field and not from a house.
    bool HasCurrentSlot() const override { return false; }
    bool BeStealed() const override { return stealed; }
    void BackToLastSlot() override {}
    // Only counts the drop and leaves the object alive, so a test can still read it afterwards.
    void BeDrop(engine::Transform&) override { ++drops; }
    std::string DataID() const override { return "w1"; }
};

// The keeper of the content over a 20 x 20 field, the real player standing in the field's middle (so
// inside the boss zone, as its trigger dispatcher reports), the managers a strike reaches and a world.
class Keeper : public testsupport::GameDataTest {
protected:
    Keeper() {
        // Has to come first, because the prefab lookup further down finds only registered content.
        content::RegisterAll();
        AddAnalytics();
        data = &Add<game::DataManagerBrk_Qv>("DataManager");
        StepUntil([this] { return data->IsLoaded; }, 2.0);
        AddLoader(MakeWorld("lava"));
        auto& gameplay = Add<game::GameplayManagerBrk_Qv>("GameplayManager");
        engine::GameObject& worldObject = engine::GameObject::Create("WorldManager");
        worldObject.SetActive(false);  // only its presence counts here
        gameplay.RoomManager = worldObject.AddComponent<game::WorldManagerBrk_Qv>();
        shield = std::make_shared<game::ShieldBoosterBrk_Qv>();
        shield->ID = "shield";
        boosters = &Add<game::BoosterManagerBrk_Qv>("Boosters");
        boosters->shieldBooster = shield;

        // The box is 1 high and centred at -0.5, so its top is at height 0. It reaches 20 to each
        // side while the field reaches 10, which leaves ground outside the zone to stand on.
        navtest::MakeNavBox("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        // Built after the floor, which it must include, and before the keeper that walks on it.
        engine::NavMesh::BuildNavMesh();
        player = engine::Instantiate<PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        content::BuildKeeper({kField, kField});
        keeper = engine::GameObject::Find(content::kKeeperName)->GetComponent<WorkerKeeperBrk_Qv>();
        StepFrame();
    }
    FieldWorker& Carry(bool stealed = false) {
        auto& worker = engine::GameObject::Create("Worker").AddComponent<FieldWorker>();
        worker.stealed = stealed;
        player->workerCollector->Collect(&worker);
        return worker;
    }
    game::CharacterAnimatorBrk_Qv* Body() const { return keeper->graphic->Model->animator.get(); }
    const std::string& State() const { return keeper->stateMachine->CurrentStateName; }
    // Waits for the start of a strike only, not for its hit, and returns false if none begins
    // within the given seconds.
    bool StrikeStarts(double seconds) {
        return StepUntil([this] { return keeper->IsAttacking; }, seconds);
    }

    game::DataManagerBrk_Qv* data = nullptr;
    PlayerBrk_Qv* player = nullptr;
    WorkerKeeperBrk_Qv* keeper = nullptr;
    std::shared_ptr<game::ShieldBoosterBrk_Qv> shield;
    game::BoosterManagerBrk_Qv* boosters = nullptr;
    // Each offer shown raises the count until one is taken; none is taken here.
    int Offered() const { return boosters->rejectShieldCount; }
};

TEST_F(Keeper, PatrolsRandomPointsOfItsZoneAndLeavesThePlayerAloneBeforeTheFirstDeposit) {
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->playerInzone) << "the player's dispatcher reported the zone";
    float farthest = 0.f;
    Vector3 last = keeper->transform().position();
    float walked = 0.f;
    // No tutorial flag is set, so the keeper has to ignore a player who stands in its zone for the
    // whole walk.
    for (int i = 0; i < 12 * 60; ++i) {
        StepFrame();
        const Vector3 p = keeper->transform().position();
        // Adds up the path frame by frame, since the distance between start and end would hide
        // walking back and forth.
        walked += Vector3::Distance(p, last);
        last = p;
        farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
        ASSERT_EQ(State(), kPatrol);
    }
    EXPECT_GT(walked, 15.f) << "it keeps changing its destination";
    // The zone's half side is 10, so with the margin of 0.6 neither coordinate may go beyond 10.6.
    EXPECT_LE(farthest, kField * 0.5f + 0.6f) << "never leaves its zone";
    EXPECT_FALSE(player->IsKnockedOut);
    EXPECT_FALSE(keeper->ChaseTarget());
}

// Only the jump tutorial's flag lets the keeper chase; the lava world's steal flag does not.
struct TutorialCase {
    const char* name;
    bool jump;
    bool steal;
    bool chased;
    // GoogleTest finds this function by its name and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }
};
class KeeperTutorial : public Keeper, public testing::WithParamInterface<TutorialCase> {};

TEST_P(KeeperTutorial, ChasesOnlyOnceTheJumpTutorialIsOver) {
    data->completeJumpTutorial = GetParam().jump;
    data->completeStealTutorial = GetParam().steal;
    // One second is far less than the player needs to be struck down, so a keeper that may chase
    // is still chasing.
    StepSeconds(1.0);
    EXPECT_EQ(State(), GetParam().chased ? kChase : kPatrol);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeeperTutorial,
                         testing::Values(TutorialCase{"NeitherDone", false, false, false},
                                         TutorialCase{"JumpWorldDone", true, false, true},
                                         TutorialCase{"LavaWorldDone", false, true, false},
                                         TutorialCase{"BothDone", true, true, true}));

TEST_F(Keeper, KnocksThePlayerDownAlongItsPushDirectionDroppingAnUnstolenWorker) {
    data->completeJumpTutorial = true;
    FieldWorker& worker = Carry();
    player->EnterStealZone();
    ASSERT_TRUE(StepUntil([&] { return player->IsKnockedOut; }, 10.0));
    EXPECT_EQ(worker.drops, 1);
    EXPECT_FALSE(player->workerCollector->CollectedWorker);
    // The knockback must follow the direction the keeper holds, not one worked out from where the
    // two stand.
    EXPECT_EQ(player->moveForceAbility->direction, keeper->pushDir);
    EXPECT_EQ(Offered(), 1) << "the strike offered the shield for the unstolen worker";
    EXPECT_EQ(SentEvents("boss_attack_player"), std::vector<std::string>{"worker_id=w1 mode=LvMode "});
    StepFrame();
    EXPECT_EQ(State(), kPatrol) << "a knocked-out player is no target";
}

TEST_F(Keeper, APlayerWithoutAnUnstolenWorkerIsStruckTooButOfferedNoShield) {
    data->completeJumpTutorial = true;
    Carry(/*stealed=*/true);
    ASSERT_TRUE(StepUntil([&] { return player->IsKnockedOut; }, 10.0));
    EXPECT_EQ(Offered(), 0);
    EXPECT_TRUE(player->workerCollector->CollectedWorker) << "a complete theft stays carried";
    // The player still carries "w1", but a worker whose theft is complete does not count as
    // carried here, so the event says "not_have".
    EXPECT_EQ(SentEvents("boss_attack_player"), std::vector<std::string>{"worker_id=not_have mode=LvMode "});
}

TEST_F(Keeper, WithAShieldInStockEachStrikeOnlyEndsTheRunningShieldAndWaitsItsCooldown) {
    data->completeJumpTutorial = true;
    shield->SetQuantity(2);
    std::vector<float> hits;
    // Records the time of each booster state change, which is how the test sees when a strike
    // lands on a shielded player.
    auto removed = game::BoosterManagerBrk_Qv::OnUpdateBoosterStateWq.Subscribe(
        [&](game::BoosterBrk_Qv&) { hits.push_back(engine::Time::time()); });
    shield->Boost(*player);
    // Boost alone does not enter the shield in the manager's table of running boosters, so the
    // test adds it under its ID.
    boosters->usingBooster[shield->ID] = shield;
    ASSERT_TRUE(player->IsUsingShield);

    StepSeconds(12.0);
    // Fatal, because the loop at the end needs two hits to compare even one gap.
    ASSERT_GE(hits.size(), 2u);
    EXPECT_FALSE(player->IsUsingShield) << "the first strike ended the running shield";
    EXPECT_FALSE(player->IsKnockedOut);
    // Turning strikes away uses up no stock: the 2 shields set at the start are still there after
    // several hits.
    EXPECT_EQ(shield->Quantity(), 2);
    EXPECT_TRUE(SentEvents("boss_attack_player").empty());
    // A strike's hit comes inside its 0.9 s action; the next starts no sooner than 3 s after it ends.
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], keeper->attackCooldown);
}

TEST_F(Keeper, ARunningShieldWithoutStockTakesTheStrikeWhichIsStillLogged) {
    data->completeJumpTutorial = true;
    // Switches the shield on directly on the player, leaving the stock untouched, so only the
    // running shield can stop the strike.
    player->ToggleShield(true);
    ASSERT_TRUE(StrikeStarts(10.0));
    // A strike's action takes 0.9 s, so after one second its hit has come and gone.
    StepSeconds(1.0);
    EXPECT_FALSE(player->IsKnockedOut);
    EXPECT_EQ(SentEvents("boss_attack_player").size(), 1u);
}

TEST_F(Keeper, WithTheShieldPopupSwitchedOffNoOfferIsShownButTheStockStillTurnsTheStrike) {
    game::AppRemoteDatasBrk_Qv& remote = Add<game::AppRemoteDatasBrk_Qv>("Remote");
    remote.ShowShieldPopup = false;
    data->completeJumpTutorial = true;
    shield->SetQuantity(1);
    // An unstolen worker is what brings up the offer, so without one a count of 0 would prove
    // nothing about the switch.
    Carry();
    ASSERT_TRUE(StrikeStarts(10.0));
    StepSeconds(1.0);
    EXPECT_EQ(Offered(), 0);
    EXPECT_FALSE(player->IsKnockedOut);
}

TEST_F(Keeper, AStrikeLandsOnThePlayerWhoLeftTheZoneDuringIt) {
    data->completeJumpTutorial = true;
    ASSERT_TRUE(StrikeStarts(10.0));
    // Tells the keeper that the player has left without moving him, so only the zone flag changes
    // in mid-strike.
    keeper->PlayerEnterZone(false);
    StepSeconds(1.0);
    EXPECT_TRUE(player->IsKnockedOut);
}

TEST_F(Keeper, AStrikeWhoseActionCannotRunOrIsCancelledEndsSoTheKeeperStrikesAgain) {
    data->completeJumpTutorial = true;
    shield->SetQuantity(1);  // keeps the player standing in range
    ASSERT_TRUE(StrikeStarts(10.0));
    Body()->CancelAction();
    // The keeper learns of the cancelled action on its next frame. If it did not, IsAttacking
    // would stay set and no further strike could begin.
    StepFrame();
    EXPECT_FALSE(keeper->IsAttacking);
    EXPECT_TRUE(StrikeStarts(keeper->attackCooldown + 1.0)) << "after its cooldown";

    // Lets the second strike finish before the body is removed.
    StepSeconds(1.0);
    keeper->graphic = nullptr;  // no body to swing
    // Clears the cooldown, so the keeper tries to strike on the very next frame.
    keeper->nextTimeCanAttack = 0.f;
    StepFrame();
    EXPECT_FALSE(keeper->IsAttacking);
    // An attempt that cannot run still starts the cooldown, which keeps the keeper from trying
    // again on every frame.
    EXPECT_GT(keeper->nextTimeCanAttack, engine::Time::time());
}

TEST_F(Keeper, LeavingTheZoneSendsTheKeeperBackToPatrol) {
    data->completeJumpTutorial = true;
    StepSeconds(0.5);
    ASSERT_EQ(State(), kChase);
    // 15 is beyond the zone's half side of 10 on both axes, but still on the floor.
    player->SetPosition(Vector3{15.f, 0.f, 15.f}, engine::Quaternion::identity);
    StepFrames(3);  // the dispatcher's exit, the keeper's target, then its state
    EXPECT_FALSE(keeper->playerInzone);
    EXPECT_FALSE(keeper->ChaseTarget());
    EXPECT_EQ(State(), kPatrol);
}

TEST_F(Keeper, ASleepShowsItsEffectAndEndsWhenWokenOrAtItsTime) {
    StepFrame();
    // Puts the keeper to sleep directly, so the test need not wait for it to fall asleep by
    // itself.
    keeper->stateMachine->ChangeState<::Keeper::SleepStateBrk_Qv>();
    EXPECT_TRUE(keeper->isSleeping);
    EXPECT_TRUE(keeper->sleepEffect->activeSelf());
    StepFrame();
    EXPECT_EQ(Body()->CurrentState, game::AnimationState::Sleeping);
    keeper->WakeUp();
    StepFrame();
    EXPECT_EQ(State(), kPatrol);
    EXPECT_FALSE(keeper->isSleeping);
    EXPECT_FALSE(keeper->sleepEffect->activeSelf());
    // Waking sets the earliest next sleep at least the shortest wait away. The 0.1 s allows for
    // the time that has passed since it was set.
    EXPECT_GE(keeper->nextTimeSleep, engine::Time::time() + keeper->WaitSleepTime.First - 0.1f);

    StepSeconds(2.0);  // long past the wake-up call
    keeper->stateMachine->ChangeState<::Keeper::SleepStateBrk_Qv>();
    // SleepTime is a range, and half a second before its shortest value the keeper must still be
    // asleep.
    StepSeconds(keeper->SleepTime.First - 0.5);
    EXPECT_TRUE(keeper->isSleeping) << "not before its sleep time";
    // Together with the wait above this makes the longest sleep time plus 0.5 s, so the sleep must
    // be over whatever length was drawn.
    StepSeconds(keeper->SleepTime.Second - keeper->SleepTime.First + 1.0);
    EXPECT_FALSE(keeper->isSleeping);
}

}  // namespace
