/*
 * Drives a character's animation component through state changes, actions, landings and jumps, and
 * reads the outcome back from the integers and pending triggers of a small controller built in
 * code. The rig writes parameters, the controller turns the "Action" trigger into an attack, and
 * the attack's clip sends an event back through the relay, which ends up as the hit callback. Time
 * moves only when a test steps it, so the moments of start, hit and finish can be placed between
 * known instants. Triggers stay set until something clears them, so the tests reset them before
 * the call they want to observe.
 */
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace variant;

namespace {

// The same list declares the triggers, reads them and resets them. Its order is also the order in
// which Pending() reports them.
constexpr const char* kTriggers[] = {"Landing", "ChangeState", "Jump", "Climb", "Action"};

// The rig's parameters, an idle state and an attack whose clip sends "Action" at 0.3 s. Only the
// "Action" trigger is consumed (by entering the attack), so the others stay readable.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float);
    for (const char* name : {"State", "DieType", "LandingType", "ActionType", "VehicleType", "CarryType"})
        c->AddParameter(name, AnimatorControllerParameterType::Int);
    for (const char* name : kTriggers) c->AddParameter(name, AnimatorControllerParameterType::Trigger);
    c->AddState("Idle", 1.f, true);
    auto& attack = c->AddState("Attack", 0.6f, false);
    // The event calls PatchEvent with "Action" halfway through the 0.6 s clip. The gap on both
    // sides lets a test stop before the hit, or between the hit and the finish.
    attack.events.push_back({0.3f, "PatchEvent", "Action"});
    // An exit time of 1 is the end of the clip, so the animator falls back to Idle after 0.6 s
    // without needing a parameter.
    attack.transitions.push_back({.destinationState = "Idle", .hasExitTime = true, .exitTime = 1.f});
    c->anyStateTransitions.push_back(
        {.destinationState = "Attack", .conditions = {{AnimatorConditionMode::If, "Action", 0.f}}});
    c->Validate();
    return c;
}

class CharacterAnimator_QvTest : public testsupport::EngineTest {
protected:
    // The rig is handed neither the animator nor the event relay, so both have to sit on its own
    // object, and they are added before it. The controller is set first too, so its parameters
    // exist by the time the rig writes to them.
    CharacterAnimator_QvTest() {
        auto& go = GameObject::Create("Body");
        animator = &go.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(MakeController());
        go.AddComponent<foundation::AnimationEventTrigger>();
        rig = &go.AddComponent<CharacterAnimator_Qv>();
    }
    // Lists the set triggers in the order of kTriggers, not in the order they were set. Comparing
    // the whole list also proves that no other trigger is pending, which a single IsTriggerSet
    // would not show.
    std::vector<std::string> Pending() const {
        std::vector<std::string> out;
        for (const char* name : kTriggers) {
            if (animator->IsTriggerSet(Animator::StringToHash(name))) out.emplace_back(name);
        }
        return out;
    }
    // Plays the part of the animator using the triggers up. In this controller nothing but
    // "Action" has a transition, so "ChangeState" would otherwise stay set and hide whether a
    // later call raised it again.
    void ResetTriggers() {
        for (const char* name : kTriggers) animator->ResetTrigger(name);
    }
    int Int(const char* name) const { return animator->GetInteger(name); }

    Animator* animator = nullptr;
    CharacterAnimator_Qv* rig = nullptr;
};

// Four requests for Falling give three switches: the first, the one after RefreshState and the one
// after CancelAction. The second request finds the state already shown and is dropped without a
// trigger or a log line.
TEST_F(CharacterAnimator_QvTest, TheSameStateSwitchesOnlyAfterARefreshOrACancel) {
    testsupport::LogCapture log;
    rig->ChangeState(AnimationState::Falling);
    EXPECT_EQ(Int("State"), 1);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"ChangeState"}));
    EXPECT_EQ(log.Count("state: Falling"), 1);
    ResetTriggers();
    rig->ChangeState(AnimationState::Falling);
    EXPECT_TRUE(Pending().empty());
    rig->RefreshState();
    rig->ChangeState(AnimationState::Falling);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"ChangeState"}));
    ResetTriggers();
    rig->Action(ActionType::Attack, {}, {}, {});
    rig->CancelAction();
    // Clears whatever the action and its cancellation raised, so that the trigger checked below
    // can come only from the ChangeState call.
    ResetTriggers();
    rig->ChangeState(AnimationState::Falling);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"ChangeState"}));
    EXPECT_EQ(log.Count("state: Falling"), 3);
}

// One way to change the kind of vehicle or load, with the animator parameter it must write and the
// value expected there.
struct ReentryCase {
    const char* name;
    std::function<void(CharacterAnimator_Qv&)> change;
    const char* parameter;
    int value;
};
class Reentry : public CharacterAnimator_QvTest, public testing::WithParamInterface<ReentryCase> {};

TEST_P(Reentry, ChangingTheKindReentersTheCurrentStateOnce) {
    rig->ChangeState(AnimationState::ClimbLadder);
    ResetTriggers();
    // The capture starts after the first ChangeState, so the count of 1 below belongs to the
    // re-entry and not to the setup.
    testsupport::LogCapture log;
    GetParam().change(*rig);
    EXPECT_EQ(Int(GetParam().parameter), GetParam().value);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"ChangeState"}));
    EXPECT_EQ(log.Count("state: ClimbLadder"), 1);
    ResetTriggers();
    GetParam().change(*rig);  // the same again: nothing
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(log.Count("state: ClimbLadder"), 1);
}
// The name of the case becomes the last part of the test's name, so a failure tells which kind
// broke.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Reentry,
    testing::Values(
        ReentryCase{"Vehicle", [](auto& r) { r.ChangeVehicle(VehicleType::Jetpack); }, "VehicleType", 1},
        ReentryCase{"Carry", [](auto& r) { r.ChangeCarryType(CarryType::HeadCarry); }, "CarryType", 1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CharacterAnimator_QvTest, AnActionRunsItsTimelineAndHitsOnTheClipsEvent) {
    std::vector<std::string> steps;
    rig->Action(
        ActionType::Attack, [&] { steps.push_back("start"); }, [&] { steps.push_back("hit"); },
        [&] { steps.push_back("finish"); });
    EXPECT_EQ(Int("ActionType"), 0);
    EXPECT_TRUE(rig->IsDoingAction);
    EXPECT_FALSE(rig->IsInActionAnimation);
    // At 0.15 s the start has been called and the animation entered, while the clip's event at 0.3
    // s is still ahead.
    StepSeconds(0.15);
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(rig->IsInActionAnimation);
    rig->ChangeState(AnimationState::Falling);  // during an action: the state without its trigger
    EXPECT_EQ(Int("State"), 1);
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("ChangeState")));
    // 0.15 + 0.3 = 0.45 s, which is past the event at 0.3 s and short of the end at 0.6 s. The hit
    // therefore has to come from the clip's event and not from the finish.
    StepSeconds(0.3);
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "hit"}));
    StepSeconds(0.2);  // 0.65 s in: the 0.6 s of an attack are over
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "hit", "finish"}));
    EXPECT_FALSE(rig->IsDoingAction);
    EXPECT_FALSE(rig->IsInActionAnimation);
    // The switch to Falling made during the action wrote the integer but held its trigger back.
    // The trigger is raised once the action is over, or the animator would not go to the new
    // state.
    EXPECT_EQ(Pending(), (std::vector<std::string>{"ChangeState"}));  // the state shown again
}

TEST_F(CharacterAnimator_QvTest, ASecondActionDuringOneIsIgnoredAndNeverCalledBack) {
    std::vector<std::string> steps;
    rig->Action(
        ActionType::Attack, {}, [&] { steps.push_back("hit"); }, [&] { steps.push_back("finish"); });
    StepSeconds(0.05);
    rig->Action(
        ActionType::Click, [&] { steps.push_back("second start"); }, [&] { steps.push_back("second hit"); },
        [&] { steps.push_back("second finish"); });
    // The refused Click must not overwrite the type of the running attack, which is still 0.
    EXPECT_EQ(Int("ActionType"), 0);
    // 1.55 s in total is far past the end of the attack, so a second action that had been queued
    // instead of dropped would have shown itself by now.
    StepSeconds(1.5);
    EXPECT_EQ(steps, (std::vector<std::string>{"hit", "finish"}));
}

TEST_F(CharacterAnimator_QvTest, ACancelledActionNeitherFinishesNorHits) {
    std::vector<std::string> steps;
    rig->Action(
        ActionType::Attack, {}, [&] { steps.push_back("hit"); }, [&] { steps.push_back("finish"); });
    // 0.2 s is before the event at 0.3 s, so at the time of the cancel both the hit and the finish
    // are still to come.
    StepSeconds(0.2);
    rig->CancelAction();
    EXPECT_FALSE(rig->IsDoingAction);
    // Runs to 1.2 s, past both 0.3 s and 0.6 s. Whatever the clip still sends, the callbacks of
    // the cancelled action must stay silent.
    StepSeconds(1.0);
    EXPECT_TRUE(steps.empty());
    // A cancel must leave the rig ready for a new action. This one finishes within 0.7 s, and the
    // old callbacks do not come back with it.
    rig->Action(ActionType::Attack, {}, {}, [&] { steps.push_back("again"); });
    StepSeconds(0.7);
    EXPECT_EQ(steps, (std::vector<std::string>{"again"}));
}

TEST_F(CharacterAnimator_QvTest, LandingsAndJumpsAreNotShownDuringAnActionOrWhileCarrying) {
    rig->Action(ActionType::Attack, {}, {}, {});
    // Removes what starting the action raised, so an empty list afterwards means that Landing and
    // Jump added nothing.
    ResetTriggers();
    rig->Landing(LandingType::Hard);
    rig->Jump();
    EXPECT_TRUE(Pending().empty());
    rig->CancelAction();
    rig->ChangeCarryType(CarryType::HeadCarry);
    // Changing the load re-enters the current state and raises "ChangeState", so it has to be
    // cleared here and again after the load is dropped.
    ResetTriggers();
    rig->Landing(LandingType::Hard);
    EXPECT_TRUE(Pending().empty());
    rig->ChangeCarryType(CarryType::None);
    ResetTriggers();
    rig->Landing(LandingType::Hard);
    EXPECT_EQ(Pending(), (std::vector<std::string>{"Landing"}));
    EXPECT_EQ(Int("LandingType"), 1);
    EXPECT_EQ(Int("State"), 0);
    rig->Jump();
    EXPECT_EQ(Pending(), (std::vector<std::string>{"Jump"}));  // each trigger clears the others
    // A jump leaves the state at 1, the value Falling has, where the landing before it had put 0.
    EXPECT_EQ(Int("State"), 1);
}

// The fall is a pick between two, so the test pins its range and not its value, and repeats the
// call to give both a chance to appear.
TEST_F(CharacterAnimator_QvTest, DeadPicksOneOfTwoFalls) {
    for (int i = 0; i < 10; ++i) {
        rig->SetState(AnimationState::Dead);
        EXPECT_EQ(Int("State"), 3);
        EXPECT_TRUE(Int("DieType") == 0 || Int("DieType") == 1);
    }
}

TEST_F(CharacterAnimator_QvTest, TheMoveBlendEasesTowardsItsTarget) {
    rig->SetMoveSpeed(1.f);
    StepFrame();
    // The blend starts at 0 and closes a share of the gap per step, the share being 5 times the
    // fixed step. With a step of 0.02 s, for example, the first value would be 5 * 0.02 * (1 - 0)
    // = 0.1.
    EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 5.f * Time::fixedDeltaTime(), 1e-5f);
    StepSeconds(3.0);
    // An easing that covers a share of the remaining gap approaches its target without landing
    // exactly on it, hence the tolerance.
    EXPECT_NEAR(animator->GetFloat("MoveSpeed"), 1.f, 0.01f);
    rig->SetUnscale(true);
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    rig->SetUnscale(false);
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::Normal);
}

}  // namespace
