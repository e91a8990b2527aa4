/*
 * Drives an animator frame by frame through a small character controller and checks its state, its
 * clip time and the events it sends. Parameters set by a test are read by the transitions on the
 * next stepped frame, and clip events arrive as messages at the components of the animator's own
 * object, where a recorder stores them. Handlers run inside the animators' pass, so several tests
 * change states or switch animators from within one. The last tests cover the name hash and
 * controllers loaded from JSON.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "support/ContentTest.h"

using namespace engine;

namespace {

// Records the animation events its object receives, with the frame's clip time.
class EventLog : public Component {
public:
    std::vector<std::string> received;
    // When set, the handler plays this state on receiving the "Action" event, which changes state
    // while the animator is still sending the frame's events.
    std::string playOnAction;

protected:
    void OnMessage(std::string_view name, std::string_view argument) override {
        received.push_back(std::string(name) + ":" + std::string(argument));
        if (!playOnAction.empty() && argument == "Action") GetComponent<Animator>()->Play(playOnAction);
    }
};

// Builds a fresh controller on each call, so a test may alter its copy without touching another's.
// Transitions name their destination as text, which lets Idle point to Run before Run is added;
// Validate comes last, once every named state exists. Each state reference is used only before the
// next AddState call, so nothing here relies on an earlier one surviving growth of the list.
std::shared_ptr<AnimatorController> MakeAttackController() {
    auto c = std::make_shared<AnimatorController>();
    c->SetName("Character");
    c->AddParameter("MoveSpeed", AnimatorControllerParameterType::Float);
    c->AddParameter("State", AnimatorControllerParameterType::Int);
    c->AddParameter("Grounded", AnimatorControllerParameterType::Bool).defaultBool = true;
    c->AddParameter("Action", AnimatorControllerParameterType::Trigger);
    auto& idle = c->AddState("Idle", 1.f, true);
    // An event at time 0 shows when a state first advances, and again each time the loop wraps.
    idle.events.push_back({0.f, "PatchEvent", "Step"});
    // Greater and Less are both strict, so a speed of exactly 0.1 moves neither Idle to Run nor
    // Run to Idle.
    idle.transitions.push_back(
        {.destinationState = "Run", .conditions = {{AnimatorConditionMode::Greater, "MoveSpeed", 0.1f}}});
    auto& run = c->AddState("Run", 0.5f, true);
    run.transitions.push_back(
        {.destinationState = "Idle", .conditions = {{AnimatorConditionMode::Less, "MoveSpeed", 0.1f}}});
    auto& attack = c->AddState("Attack", 1.f, false);
    attack.events.push_back({0.1f, "PatchEvent", "StartAction"});
    attack.events.push_back({0.58f, "PatchEvent", "Action"});
    // The exit time is in clip lengths, not seconds; with a length of 1 s the two agree here.
    attack.transitions.push_back({.destinationState = "Idle", .hasExitTime = true, .exitTime = 1.f});
    // Dead has no way out of its own and does not loop, so only an any-state transition or Play
    // can leave it.
    c->AddState("Dead", 2.f, false);
    c->anyStateTransitions.push_back(
        {.destinationState = "Attack", .conditions = {{AnimatorConditionMode::If, "Action", 0.f}}});
    c->anyStateTransitions.push_back(
        {.destinationState = "Dead", .conditions = {{AnimatorConditionMode::Equals, "State", 4.f}}});
    c->Validate();
    return c;
}

class AnimatorTest : public testsupport::EngineTest {
protected:
    // The controller is set last, and from then on the hero stands in Idle at clip time 0 with the
    // default parameters. The two pointers do not own their components, which belong to the game
    // object.
    AnimatorTest() {
        GameObject& go = GameObject::Create("Hero");
        log = &go.AddComponent<EventLog>();
        animator = &go.AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(MakeAttackController());
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, AnimationEventReachesTheComponentsAtItsTime) {
    StepFrame(0.05f);
    // Drops the "Step" that Idle sent on its first advance, so the later comparisons see Attack's
    // events alone.
    log->received.clear();
    animator->SetTrigger("Action");
    StepFrame(0.05f);  // the trigger takes the any-state transition this frame
    ASSERT_EQ(State(), "Attack");
    EXPECT_FALSE(animator->IsTriggerSet(Animator::StringToHash("Action"))) << "consumed by the transition";
    // The frame that took the transition left Attack at clip time 0, so two frames of 0.05 s bring
    // it to 0.1, where the first event is due.
    StepSeconds(0.1, 0.05f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"PatchEvent:StartAction"}));
    StepSeconds(0.45, 0.05f);  // clip time 0.55
    EXPECT_EQ(log->received.size(), 1u);
    StepFrame(0.05f);  // clip time 0.6
    EXPECT_EQ(log->received, (std::vector<std::string>{"PatchEvent:StartAction", "PatchEvent:Action"}));
    // Clip time goes from 0.6 to 1.1, past the exit time of 1.
    StepSeconds(0.5, 0.05f);
    EXPECT_EQ(State(), "Idle") << "left by exit time";
}

TEST_F(AnimatorTest, LoopingStateSendsItsEventEveryPassEvenInOneLongFrame) {
    StepFrame(0.01f);
    EXPECT_EQ(log->received.size(), 1u) << "the event at 0 goes out on the first advance";
    StepFrame(0.3f);
    StepFrame(0.3f);
    StepFrame(0.3f);
    StepFrame(0.3f);  // clip time 1.21: one more pass
    EXPECT_EQ(log->received.size(), 2u);
    // Speed scales the clip's clock, not the frame: 0.3 s times 3 adds 0.9 and crosses the wrap at
    // 2 once.
    animator->speed = 3.f;
    StepFrame(0.3f);  // 0.9 s of clip: to 2.11
    EXPECT_EQ(log->received.size(), 3u);
    // Normalized time keeps counting through loops: the whole part is the number of finished
    // passes and the fraction is the place in the current one.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 2.11f, 1e-4f);
}

// An event handler that turns other animators off and on: it runs inside the animators' pass.
class Switcher : public Component {
public:
    Animator* stop = nullptr;
    Animator* start = nullptr;

protected:
    void OnMessage(std::string_view, std::string_view argument) override {
        if (argument != "Step") return;
        if (stop) stop->SetEnabled(false);
        if (start) start->SetEnabled(true);
    }
};

// The hero's animator was created first, in the fixture, and its first advance sends "Step" to the
// Switcher before the other two have had their turn. The test relies on that order. The other
// animators send their own "Step" to their own objects, which carry no Switcher.
TEST_F(AnimatorTest, AnimatorsSwitchedByAnEventDuringThePassWaitForTheirTurn) {
    auto& switcher = animator->gameObject().AddComponent<Switcher>();
    const auto made = [](const char* name) {
        auto& a = GameObject::Create(name).AddComponent<Animator>();
        a.SetRuntimeAnimatorController(MakeAttackController());
        return &a;
    };
    Animator* stopped = made("Stopped");
    Animator* started = made("Started");
    started->SetEnabled(false);
    switcher.stop = stopped;
    switcher.start = started;
    const auto time = [](const Animator* a) { return a->GetCurrentAnimatorStateInfo().normalizedTime; };

    StepFrame(0.1f);  // the hero's first advance sends the event at 0 of Idle
    EXPECT_FLOAT_EQ(time(stopped), 0.f) << "disabled before its turn in the pass";
    EXPECT_FLOAT_EQ(time(started), 0.f) << "enabled during the pass: from the next one";
    // Without this, a later "Step" from the hero would switch the animators again and upset the
    // times checked below.
    switcher.stop = switcher.start = nullptr;
    StepFrame(0.1f);
    EXPECT_FLOAT_EQ(time(stopped), 0.f);
    EXPECT_NEAR(time(started), 0.1f, 1e-5f);
    stopped->SetEnabled(true);
    StepFrame(0.1f);
    EXPECT_NEAR(time(stopped), 0.1f, 1e-5f);
    EXPECT_NEAR(time(started), 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, ScaledAnimatorHoldsAtTimeScaleZeroUnscaledGoesOn) {
    Time::SetTimeScale(0.f);
    animator->Play("Attack");
    StepSeconds(1.0);
    EXPECT_EQ(State(), "Attack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // 0.7 s passes the event at 0.58 but stops short of the exit at 1. Had Attack been left,
    // Idle's "Step" would be the last message instead.
    StepSeconds(0.7);
    EXPECT_EQ(log->received.back(), "PatchEvent:Action");
}

// The steps run in order on one animator, each starting from the state the one before it left.
// Speed 0.05 takes Run back to Idle, and 0.1 then stays in Idle because the threshold itself does
// not count. With speed 0.5 and state 4, both Idle's way to Run and the any-state way to Dead
// hold, and the any-state one must win.
TEST_F(AnimatorTest, TransitionsFollowFloatAndIntThresholds) {
    struct Step {
        float moveSpeed;
        int state;
        const char* expected;
    };
    for (const Step s : {Step{0.f, 0, "Idle"}, Step{0.5f, 0, "Run"}, Step{0.05f, 0, "Idle"},
                         Step{0.1f, 0, "Idle"}, Step{0.5f, 4, "Dead"}, Step{0.5f, 4, "Dead"}}) {
        animator->SetFloat("MoveSpeed", s.moveSpeed);
        animator->SetInteger("State", s.state);
        StepFrame();
        EXPECT_EQ(State(), s.expected) << "speed " << s.moveSpeed << " state " << s.state;
    }
    // The condition for Dead still held on the last step; entering again would have put the time
    // back to 0.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f) << "Dead does not re-enter itself";
}

// After quiet frames in which no transition held, the animator skips testing them until something they
// read changes; each such change must wake the test.
TEST_F(AnimatorTest, TransitionsStillFireAfterQuietFrames) {
    struct Change {
        const char* what;
        void (*apply)(Animator&);
        const char* expected;
    };
    const Change changes[] = {
        {"a float", [](Animator& a) { a.SetFloat("MoveSpeed", 0.5f); }, "Run"},
        {"an int", [](Animator& a) { a.SetInteger("State", 4); }, "Dead"},
        {"a trigger", [](Animator& a) { a.SetTrigger("Action"); }, "Attack"},
        {"a state played with its way out holding", [](Animator& a) { a.Play("Run"); }, "Idle"},
    };
    for (const Change& change : changes) {
        // A new controller puts the animator back in Idle with default parameters, so no round
        // inherits the last one's speed, state or trigger.
        animator->SetRuntimeAnimatorController(MakeAttackController());
        // These are the quiet frames: half a second in Idle with no condition holding.
        StepSeconds(0.5);
        ASSERT_EQ(State(), "Idle") << change.what;
        change.apply(*animator);
        StepFrame();
        EXPECT_EQ(State(), change.expected) << change.what;
    }
}

TEST_F(AnimatorTest, ParametersByNameOrHashResetTriggerAndWarnOnceForUnknownNames) {
    testsupport::LogCapture capture;
    // The hash and the name reach the same parameter: it is written by one and read back by the
    // other.
    const int hash = Animator::StringToHash("MoveSpeed");
    animator->SetFloat(hash, 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 2.5f);
    EXPECT_TRUE(animator->GetBool("Grounded")) << "defaults come from the controller";
    animator->SetTrigger("Action");
    // The reset comes before any frame has run, so the transition never sees the trigger.
    animator->ResetTrigger("Action");
    StepFrame();
    EXPECT_NE(State(), "Attack");
    animator->SetFloat("Speedd", 1.f);
    animator->SetFloat("Speedd", 1.f);
    EXPECT_EQ(capture.Count("no float parameter"), 1);
    // A write of the wrong type is reported and dropped, leaving the float at 2.5.
    animator->SetBool("MoveSpeed", true);
    EXPECT_TRUE(capture.Contains("is a float, not a bool"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 2.5f);
}

TEST_F(AnimatorTest, PlayEntersAStateAndAnUnknownOneChangesNothing) {
    testsupport::LogCapture capture;
    // The third argument is a start point in normalized time: 0.5 is 1 s into the 2 s clip of
    // Dead. Play takes effect at once, with no frame needed.
    animator->Play("Dead", 0, 0.5f);
    EXPECT_EQ(State(), "Dead");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    animator->Play("Dead");  // already playing: goes on
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    animator->Play("Flying");
    EXPECT_EQ(State(), "Dead");
    EXPECT_TRUE(capture.Contains("'Flying' could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Dead"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().shortNameHash, Animator::StringToHash("Dead"));
}

// One frame of 0.2 s takes Attack from 0.5 to 0.7, across the events at 0.58 and 0.65. The handler
// plays Run on the first, so the second, which belongs to the state just left, must not be sent.
TEST_F(AnimatorTest, HandlerThatChangesStateEndsTheOldClipsEvents) {
    auto c = std::make_shared<AnimatorController>(*MakeAttackController());
    c->states[static_cast<size_t>(c->FindState("Attack"))].events.push_back({0.65f, "PatchEvent", "Late"});
    animator->SetRuntimeAnimatorController(c);
    log->playOnAction = "Run";
    // Keeps Run from falling straight back to Idle, which it would do at a speed below 0.1.
    animator->SetFloat("MoveSpeed", 1.f);
    animator->Play("Attack", 0, 0.5f);
    StepFrame(0.2f);
    EXPECT_EQ(log->received, (std::vector<std::string>{"PatchEvent:Action"}));
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimatorTest, CulledAnimatorDoesNotAdvanceAndDisablingResetsUnlessKept) {
    animator->cullingMode = AnimatorCullingMode::CullCompletely;
    animator->isVisible = false;
    animator->Play("Dead");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
    animator->isVisible = true;
    animator->SetFloat("MoveSpeed", 3.f);
    // Switching off and on again returns the animator to the default state and clears the
    // parameters, here from Dead and 3 to Idle and 0. With the keep flag set below, the state
    // survives.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Idle");
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.f);
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Dead");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(State(), "Dead");
}

TEST(AnimatorHash, IsTheStableCrcOfTheName) {
    EXPECT_EQ(Animator::StringToHash(""), 0);
    // This is the standard CRC-32 check value for these nine digits. It does not fit a positive
    // int, hence the cast to unsigned before comparing.
    EXPECT_EQ(static_cast<unsigned>(Animator::StringToHash("123456789")), 0xCBF43926u);
    EXPECT_NE(Animator::StringToHash("Jump"), Animator::StringToHash("jump"));
}

class AnimatorContent : public testsupport::ContentTest {};

// First plays a loaded controller through a full round, then loads three faulty ones. The trigger
// condition is written without a mode and still fires when the trigger is set.
TEST_F(AnimatorContent, ControllerLoadsFromJsonAndBadReferencesNameTheFault) {
    Write("Anim/Hand", R"({"defaultState": "Wait",
        "parameters": [{"name": "Play", "type": "trigger"}],
        "states": [{"name": "Wait", "length": 1, "loop": true,
                    "transitions": [{"to": "Tap", "conditions": [{"parameter": "Play"}]}]},
                   {"name": "Tap", "length": 0.5,
                    "events": [{"time": 0.25, "function": "PatchEvent", "argument": "Action"}],
                    "transitions": [{"to": "Wait", "exitTime": 1}]}]})");
    Write("Anim/BadState", R"({"states": [{"name": "A", "transitions": [{"to": "B"}]}]})");
    Write("Anim/BadType", R"({"parameters": [{"name": "x", "type": "vector"}]})");
    // The event lies at 2 s in a clip of 1 s, beyond its end.
    Write("Anim/BadEvent",
          R"({"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]})");

    auto controller = Resources::Load<AnimatorController>("Anim/Hand");
    ASSERT_TRUE(controller);
    GameObject& go = GameObject::Create("Hand");
    auto& log = go.AddComponent<EventLog>();
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(controller);
    animator.SetTrigger("Play");
    StepFrame(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Tap");
    StepSeconds(0.3, 0.1f);
    EXPECT_EQ(log.received, (std::vector<std::string>{"PatchEvent:Action"}));
    // Tap has run 0.6 s of its 0.5 s clip. An exit time of 1 therefore means one full length; in
    // seconds it would not be due yet.
    StepSeconds(0.3, 0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "Wait");

    // Returns the error's text, or "no error" if the load succeeds, so that a missing failure also
    // fails the search for the expected words.
    const auto message = [](const char* path) {
        try {
            Resources::Load<AnimatorController>(path);
        } catch (const ResourceError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(message("Anim/BadState").find("unknown state 'B'"), std::string::npos)
        << message("Anim/BadState");
    EXPECT_NE(message("Anim/BadType").find("parameters[0].type"), std::string::npos)
        << message("Anim/BadType");
    EXPECT_NE(message("Anim/BadEvent").find("events[0].time"), std::string::npos) << message("Anim/BadEvent");
}

}  // namespace
