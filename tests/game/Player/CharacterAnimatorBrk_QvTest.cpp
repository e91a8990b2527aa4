/*
 * Tests the component that turns game states and actions into animator parameters and triggers. A
 * small controller built here consumes just the "Action" trigger, so what the component fires can
 * be read back as pending triggers. State calls are checked through those parameters, while
 * actions are followed over time from lead-in through the clip's events to the finish callback.
 * Both meet in the rule that a running action holds state triggers back.
 */
#include "game/Player/CharacterAnimatorBrk_Qv.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "support/EngineTest.h"

namespace {
using engine::Animator;
using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;
using game::ActionType;
using game::AnimationState;
using game::CharacterAnimatorBrk_Qv;

// Pending reports in this order, so expected lists with several names must follow it.
constexpr const char* kTriggers[] = {"Landing", "ChangeState", "Jump", "Climb", "Action"};

// The rig's parameters, an idle state and an attack whose clip sends "StartAction" at 0.1 s and "Action"
// at 0.5 s. Only the "Action" trigger is consumed (by entering the attack), so the others stay readable.
std::shared_ptr<engine::AnimatorController> MakeController() {
    // Parameter names must match those the component writes, since the animator finds them by
    // name.
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float);
    for (const char* name : {"State", "DieType", "LandingType", "ActionType", "VehicleType", "CarryType"}) {
        c->AddParameter(name, AnimatorControllerParameterType::Int);
    }
    for (const char* name : kTriggers) c->AddParameter(name, AnimatorControllerParameterType::Trigger);
    c->AddState("Idle", 1.f, true);
    // The clip is as long as the table's time for an attack, 0.9 s, so clip and action end
    // together.
    auto& attack = c->AddState("Attack", 0.9f, false);
    // The clip calls the method PatchEvent with the given text, the same message that later tests
    // send by hand.
    attack.events.push_back({0.1f, "PatchEvent", "StartAction"});
    attack.events.push_back({0.5f, "PatchEvent", "Action"});
    // An exit time of 1 means the end of the clip, after which the controller goes back to Idle.
    attack.transitions.push_back({.destinationState = "Idle", .hasExitTime = true, .exitTime = 1.f});
    // Leaving from any state lets an action start whatever is playing, and it is this transition
    // that uses up the "Action" trigger.
    c->anyStateTransitions.push_back(
        {.destinationState = "Attack", .conditions = {{AnimatorConditionMode::If, "Action", 0.f}}});
    c->Validate();
    return c;
}

class CharacterAnimator : public testsupport::EngineTest {
protected:
    CharacterAnimator() {
        engine::GameObject& go = engine::GameObject::Create("Body");
        animator = &go.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(MakeController());
        // The animator and the event trigger are added before the component under test, so both
        // are there when it looks for its neighbours.
        go.AddComponent<foundation::AnimationEventTrigger>();
        rig = &go.AddComponent<CharacterAnimatorBrk_Qv>();
    }
    // The triggers now pending, in the rig's order.
    std::vector<std::string> Pending() const {
        std::vector<std::string> out;
        for (const char* name : kTriggers) {
            if (animator->IsTriggerSet(Animator::StringToHash(name))) out.emplace_back(name);
        }
        return out;
    }
    // Clears what earlier calls left, so the next check sees only the triggers of the call under
    // test.
    void ResetTriggers() {
        for (const char* name : kTriggers) animator->ResetTrigger(name);
    }
    int Int(const char* name) const { return animator->GetInteger(name); }

    Animator* animator = nullptr;
    CharacterAnimatorBrk_Qv* rig = nullptr;
};

TEST_F(CharacterAnimator, CullsCompletelyAndFindsItsNeighbours) {
    EXPECT_EQ(animator->cullingMode, engine::AnimatorCullingMode::CullCompletely);
    EXPECT_EQ(rig->animator.get(), animator);
    EXPECT_TRUE(rig->eventTrigger);
}

TEST_F(CharacterAnimator, SameStateIsRewrittenOnlyAfterRefreshOrCancel) {
    rig->ChangeState(AnimationState::Falling);
    EXPECT_EQ(Int("State"), 1);
    EXPECT_EQ(Pending(), std::vector<std::string>{"ChangeState"});
    ResetTriggers();
    rig->ChangeState(AnimationState::Falling);
    EXPECT_TRUE(Pending().empty()) << "unchanged state: nothing";

    // Both ways of rearming must behave alike: the next ChangeState fires although the state is
    // the same, and the one after it is silent again.
    for (const auto& rearm :
         std::vector<std::function<void()>>{[&] { rig->RefreshState(); }, [&] { rig->CancelAction(); }}) {
        rearm();
        rig->ChangeState(AnimationState::Falling);
        EXPECT_EQ(Pending(), std::vector<std::string>{"ChangeState"});
        ResetTriggers();
        rig->ChangeState(AnimationState::Falling);
        EXPECT_TRUE(Pending().empty()) << "the rewrite is used up once";
    }
}

struct ParameterCase {
    const char* what;
    std::function<void(CharacterAnimatorBrk_Qv&)> act;
    // The integer parameters expected after the call; pending lists the triggers that may still be
    // set.
    std::vector<std::pair<const char*, int>> ints;
    std::vector<std::string> pending;
};

class CharacterAnimatorParameters : public CharacterAnimator,
                                    public testing::WithParamInterface<ParameterCase> {};

// Each call writes its parameters and leaves only its own trigger pending, whatever was pending before.
TEST_P(CharacterAnimatorParameters, WritesTheNamedParametersAndOneTrigger) {
    const ParameterCase& c = GetParam();
    // Puts State at 5, a value the vehicle and carry cases must leave alone although they fire
    // "ChangeState".
    rig->SwitchState(AnimationState::Dance);
    ResetTriggers();
    // Two stale triggers that a call has to clear before setting its own. If they stayed, the
    // animator could still play a jump or climb that is over.
    animator->SetTrigger("Jump");
    animator->SetTrigger("Climb");
    c.act(*rig);
    for (const auto& [name, value] : c.ints) EXPECT_EQ(Int(name), value) << name;
    EXPECT_EQ(Pending(), c.pending);
}

// In "CarryUnchanged" the carry type is already None, so the call returns without touching
// anything and both stale triggers remain. "Jump" writes State 1, the same value as falling, and
// differs from it by its trigger.
INSTANTIATE_TEST_SUITE_P(
    Calls, CharacterAnimatorParameters,
    testing::Values(ParameterCase{"Jump", [](auto& r) { r.Jump(); }, {{"State", 1}}, {"Jump"}},
                    ParameterCase{"Landing",
                                  [](auto& r) { r.Landing(game::LandingType::Hard); },
                                  {{"State", 0}, {"LandingType", 1}},
                                  {"Landing"}},
                    ParameterCase{"Climb", [](auto& r) { r.Climb(); }, {{"State", 5}}, {"Climb"}},
                    ParameterCase{"Vehicle",
                                  [](auto& r) { r.ChangeVehicle(game::VehicleType::Crouch); },
                                  {{"VehicleType", 2}, {"State", 5}},
                                  {"ChangeState"}},
                    ParameterCase{"Carry",
                                  [](auto& r) { r.ChangeCarryType(game::CarryType::HeadCarry); },
                                  {{"CarryType", 1}, {"State", 5}},
                                  {"ChangeState"}},
                    ParameterCase{"CarryUnchanged",
                                  [](auto& r) { r.ChangeCarryType(game::CarryType::None); },
                                  {{"CarryType", 0}},
                                  {"Jump", "Climb"}},
                    ParameterCase{"Action",
                                  [](auto& r) { r.Action(ActionType::Open, nullptr, nullptr, nullptr); },
                                  {{"ActionType", 2}},
                                  {"Action"}}),
    [](const testing::TestParamInfo<ParameterCase>& p) { return std::string(p.param.what); });

TEST_F(CharacterAnimator, MoveSpeedIsWrittenDirectlyOrSmoothed) {
    rig->SetMoveSpeed(3.f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 3.f);
    // Smoothing starts from the speed written above: 3 + (5 − 3) × 0.1 = 3.2.
    rig->SetTargetSpeed(5.f);
    rig->UpdateMoveVect();  // 5 × the 0.02 s fixed step: a tenth of the way
    EXPECT_FLOAT_EQ(rig->moveVect, 3.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 3.2f);
}

TEST_F(CharacterAnimator, PlaybackSpeedAndClock) {
    rig->SetSpeed(1.5f);
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    rig->SetUnscale(true);
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
    rig->SetUnscale(false);
    EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::Normal);
}

TEST_F(CharacterAnimator, DeathDrawsAFreshDieTypeEachTime) {
    std::set<int> seen;
    // Setting the same state again must draw again, unlike ChangeState, which skips an unchanged
    // state. With two equally likely values, 32 draws miss one of them about once in two billion
    // runs.
    for (int i = 0; i < 32; ++i) {
        rig->SetState(AnimationState::Dead);
        seen.insert(Int("DieType"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST_F(CharacterAnimator, CarryingPlaysNoLanding) {
    rig->ChangeCarryType(game::CarryType::HeadCarry);
    rig->SetState(AnimationState::Falling);
    ResetTriggers();
    rig->Landing(game::LandingType::Normal);
    // State stays on falling: the landing is dropped as a whole, not just its trigger.
    EXPECT_EQ(Int("State"), 1);
    EXPECT_TRUE(Pending().empty());
}

// A swing: 0.1 s lead-in, then the start callback; the clip's "Action" event hits; the action ends after
// its table time and fires the state trigger it held back.
TEST_F(CharacterAnimator, TimedActionHitsOnTheClipEventAndEndsOnTime) {
    std::vector<std::string> log;
    rig->Action(
        ActionType::Attack, [&] { log.push_back("start"); }, [&] { log.push_back("hit"); },
        [&] { log.push_back("finish"); });
    EXPECT_TRUE(rig->IsDoingAction);
    // The two flags differ during the lead-in: the action counts as running from the call on, but
    // its animation only once the start callback has run.
    EXPECT_FALSE(rig->IsInActionAnimation);

    // Each of these calls comes while the swing runs. The state change is written but its trigger
    // held back, the landing doesn't reset State to 0, and the click is dropped with its
    // callbacks, so "second" must not appear in the log.
    rig->SwitchState(AnimationState::Falling);
    rig->Jump();
    rig->Landing(game::LandingType::Normal);
    rig->Action(
        ActionType::Click, nullptr, [&] { log.push_back("second"); }, nullptr);
    EXPECT_EQ(Int("State"), 1) << "the state is still written";
    EXPECT_EQ(Int("ActionType"), 0) << "a second action is ignored";
    EXPECT_EQ(Pending(), std::vector<std::string>{"Action"}) << "the swing's own trigger only";

    // Past the lead-in of 0.1 s but before the hit.
    StepSeconds(0.15);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_TRUE(rig->IsInActionAnimation);
    // Now at 0.65 s, after the clip's event and before the end at 0.9 s.
    StepSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "hit"})) << "the clip's event at 0.5 s";
    // At 0.95 s the action is over.
    StepSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "hit", "finish"}));
    EXPECT_FALSE(rig->IsDoingAction);
    EXPECT_FALSE(rig->IsInActionAnimation);
    // One trigger makes up for the held-back state change; the jump isn't replayed, as it would
    // start late.
    EXPECT_EQ(Pending(), std::vector<std::string>{"ChangeState"});
}

TEST_F(CharacterAnimator, HitCallbackOutlivesItsActionUntilCancelled) {
    int hits = 0;
    int finishes = 0;
    rig->Action(
        ActionType::Item, nullptr, [&] { ++hits; }, [&] { ++finishes; });
    StepSeconds(1.1);
    ASSERT_FALSE(rig->IsDoingAction);
    // The clip may already have hit during the 1.1 s, so later hits are counted from here.
    const int afterClip = hits;
    rig->gameObject().SendMessage("PatchEvent", "Action");
    rig->gameObject().SendMessage("PatchEvent", "Action");
    // The start event isn't a hit, so three messages add two.
    rig->gameObject().SendMessage("PatchEvent", "StartAction");
    EXPECT_EQ(hits, afterClip + 2) << "each event hits again";

    rig->Action(
        ActionType::Attack, nullptr, [&] { ++hits; }, [&] { ++finishes; });
    rig->CancelAction();
    EXPECT_FALSE(rig->IsDoingAction);
    rig->gameObject().SendMessage("PatchEvent", "Action");
    // Longer than the attack's 0.9 s, so a finish left over from the cancelled action would show.
    // The single finish counted below belongs to the first action.
    StepSeconds(1.0);
    EXPECT_EQ(hits, afterClip + 2) << "cancelled: no callback left";
    EXPECT_EQ(finishes, 1) << "a cancelled action never finishes";
    // Cancelling also asks for the state to be written again, so the next ChangeState gets the
    // animator out of the broken-off action.
    EXPECT_TRUE(rig->refreshState);
}

TEST_F(CharacterAnimator, ActionTimesComeFromTheTableAndStayBoundedOutsideIt) {
    EXPECT_FLOAT_EQ(CharacterAnimatorBrk_Qv::ActionTimeOf(ActionType::Attack), 0.9f);
    EXPECT_FLOAT_EQ(CharacterAnimatorBrk_Qv::ActionTimeOf(ActionType::Open), 0.8f);
    // A value beyond the table gets 1 s instead of reading past its end.
    EXPECT_FLOAT_EQ(CharacterAnimatorBrk_Qv::ActionTimeOf(static_cast<ActionType>(7)), 1.f);
}

TEST_F(CharacterAnimator, ReactivationClearsAnActionCutShort) {
    rig->Action(ActionType::Attack, nullptr, nullptr, nullptr);
    // Past the lead-in, so both flags are set when the object goes inactive.
    StepSeconds(0.2);
    ASSERT_TRUE(rig->IsInActionAnimation);
    rig->gameObject().SetActive(false);
    rig->gameObject().SetActive(true);
    // Deactivation ends the action's timing before it can reset the flags. If they stayed set,
    // later actions would be ignored and state triggers held back for good.
    EXPECT_FALSE(rig->IsDoingAction);
    EXPECT_FALSE(rig->IsInActionAnimation);
}

}  // namespace
