/*
 * Checks the animation components that move, turn, scale, tint or retitle an object, mostly in
 * loops, by stepping time and sampling the result. Apart from the path cases and the scrolling
 * background, tests take an inactive object from Make, add and configure the component, then
 * activate it, which starts those that play by themselves. Setting the time scale to 0 tells the
 * two clocks apart: the shake freezes, while the other animations tested that way run on. Stop is
 * checked for where each leaves its object, since some restore the rest pose and one holds still.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "foundation/Scripts/Animations/BGLoop.h"
#include "foundation/Scripts/Animations/ClockWiseAnimation.h"
#include "foundation/Scripts/Animations/ColoringAnim.h"
#include "foundation/Scripts/Animations/ComplexYoyoAnimation.h"
#include "foundation/Scripts/Animations/LoadingTextAnim.h"
#include "foundation/Scripts/Animations/ScaleAnim.h"
#include "foundation/Scripts/Animations/ShakingAnim.h"
#include "foundation/Scripts/Animations/SpinningAnim.h"
#include "foundation/Scripts/Animations/SpringAnimation.h"
#include "foundation/Scripts/Animations/YoYoAnimation.h"
#include "foundation/Scripts/Animations/YoyoPath.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace HjExtension::Animation;

namespace {

class Animations : public testsupport::EngineTest {
protected:
    // An inactive object at `at`, so fields can be set before its creation step, as a template would.
    GameObject& Make(Vector3 at = {}) {
        GameObject& go = GameObject::Create("Anim");
        go.SetActive(false);
        go.transform().SetLocalPosition(at);
        return go;
    }
};

struct PathCase {
    AnimPivot pivot;
    bool reverse;
    float a, b;  // along Y from a start at y = 2
};
// Needs no engine fixture, because the path is computed from plain values.
class YoyoPaths : public testing::TestWithParam<PathCase> {};
TEST_P(YoyoPaths, EndsFollowPivotAndReverse) {
    const PathCase& c = GetParam();
    // With distance 0.1 and a start at 2, Positive runs from 2 to 2.1, Negative from 1.9 to 2, and
    // Center takes half on each side, 1.95 to 2.05. Reverse swaps the two ends. The other axes
    // keep the start's values.
    const auto path = YoyoPath::Compute({1.f, 2.f, 3.f}, AnimAxis::Y, c.pivot, 0.1f, c.reverse);
    EXPECT_NEAR(path[0].y, c.a, 1e-6f);
    EXPECT_NEAR(path[1].y, c.b, 1e-6f);
    EXPECT_FLOAT_EQ(path[0].x, 1.f);
    EXPECT_FLOAT_EQ(path[1].z, 3.f);
}
INSTANTIATE_TEST_SUITE_P(Cases, YoyoPaths,
                         testing::Values(PathCase{AnimPivot::Positive, false, 2.f, 2.1f},
                                         PathCase{AnimPivot::Center, false, 1.95f, 2.05f},
                                         PathCase{AnimPivot::Negative, false, 1.9f, 2.f},
                                         PathCase{AnimPivot::Positive, true, 2.1f, 2.f},
                                         PathCase{AnimPivot::Center, true, 2.05f, 1.95f}));

TEST_F(Animations, YoYoWithRestartOnlyMovesForwardAndJumpsBack) {
    GameObject& go = Make({0.f, 5.f, 0.f});
    auto& yoyo = go.AddComponent<YoYoAnimation>();
    yoyo.restart = true;
    yoyo.distance = 1.f;
    yoyo.ease = Ease::Linear;
    go.SetActive(true);
    Time::SetTimeScale(0.f);  // unscaled by default
    // Activation has already put the object at the start of its path, so this is a fair first
    // value to compare with.
    float previous = go.transform().localPosition().y;
    int jumpsBack = 0;
    for (int frame = 0; frame < 150; ++frame) {
        StepFrame();
        const float y = go.transform().localPosition().y;
        EXPECT_GE(y, 5.f - 1e-4f);
        EXPECT_LE(y, 6.f + 1e-4f);
        // A drop of more than half the distance of 1 can only be the restart from 6 to 5. Anything
        // smaller counts as moving backwards, which a restarting loop must not do.
        if (y < previous - 0.5f)
            ++jumpsBack;
        else
            EXPECT_GE(y, previous - 1e-4f) << "never moves backwards, frame " << frame;
        previous = y;
    }
    EXPECT_EQ(jumpsBack, 2);
}

// Made at y = 1 with a centred distance of 2, the object travels between 0 and 2. The path is
// measured from the position it was made at, not from where it was when disabled, otherwise every
// enabling would shift it further.
TEST_F(Animations, YoYoStartsAgainFromWhereItWasMadeOnEveryEnabling) {
    GameObject& go = Make({0.f, 1.f, 0.f});
    auto& yoyo = go.AddComponent<YoYoAnimation>();
    yoyo.pivot = AnimPivot::Center;
    yoyo.distance = 2.f;
    go.SetActive(true);
    EXPECT_NEAR(go.transform().localPosition().y, 0.f, 1e-5f) << "placed at the path's first end at once";
    StepSeconds(0.5);
    EXPECT_GT(go.transform().localPosition().y, 0.05f);
    go.SetActive(false);
    go.SetActive(true);
    EXPECT_NEAR(go.transform().localPosition().y, 0.f, 1e-5f);
    yoyo.Stop();
    // Stop is not instant here: time has to pass for the glide back to y = 1.
    StepSeconds(1.1);
    EXPECT_NEAR(go.transform().localPosition().y, 1.f, 1e-4f) << "Stop glides back to the root";
}

// Reversed, the object goes from 1 down to 0 in timeDo2, 3 s, and back up in timeDo1, 1 s. So it
// is halfway after 1.5 s, at 0 after 3 s and halfway again after 3.5 s.
TEST_F(Animations, ComplexYoyoReverseSwapsEndsAndLegTimes) {
    GameObject& go = Make({0.f, 0.f, 0.f});
    auto& yoyo = go.AddComponent<ComplexYoyoAnimation>();
    yoyo.reverse = true;
    yoyo.distance = 1.f;
    yoyo.timeDo1 = 1.f;
    yoyo.timeDo2 = 3.f;
    yoyo.ease = Ease::Linear;
    go.SetActive(true);
    StepFrame();
    EXPECT_NEAR(go.transform().localPosition().y, 1.f, 0.02f) << "starts at the far end";
    StepSeconds(1.5);
    EXPECT_NEAR(go.transform().localPosition().y, 0.5f, 0.03f) << "the first leg takes timeDo2";
    StepSeconds(1.5);
    EXPECT_NEAR(go.transform().localPosition().y, 0.f, 0.03f);
    StepSeconds(0.5);
    EXPECT_NEAR(go.transform().localPosition().y, 0.5f, 0.03f) << "the way back takes timeDo1";
    yoyo.Stop();
    // Stop leaves this one where it is, unlike YoYoAnimation, which returns to its root.
    const float held = go.transform().localPosition().y;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(go.transform().localPosition().y, held);
}

TEST_F(Animations, LoopsOnTheRealClockAndStopRestoresTheirRestPose) {
    GameObject& go = Make();
    auto& spin = go.AddComponent<SpinningAnim>();
    spin.spinY = true;
    auto& breathe = go.AddComponent<ScaleAnim>();
    auto& swing = go.AddComponent<ClockWiseAnimation>();
    // Keeps the swing from starting on activation, so the spin and the scale can be checked first
    // and the swing started by hand below.
    swing.autoPlay = false;
    go.SetActive(true);
    Time::SetTimeScale(0.f);
    // 1.25 s of 5 s is a quarter of 360 degrees, hence the 90 below.
    StepSeconds(1.25);  // a quarter turn of the 5 s spin; half a breath in
    EXPECT_NEAR(go.transform().localEulerAngles().y, 90.f, 1.f);
    EXPECT_LT(go.transform().localScale().x, 0.99f);
    spin.Stop();
    breathe.Stop();
    EXPECT_NEAR(go.transform().localEulerAngles().y, 0.f, 1e-3f);
    EXPECT_EQ(go.transform().localScale(), Vector3(1.f, 1.f, 1.f));
    // The angle that Stop returns to; the swing itself still runs between -15 and 15 and is not
    // shifted by it.
    swing.rootAngle = 7.f;
    swing.Play();
    // Euler angles may be read back as 345 for -15, so the shortest difference is compared instead
    // of the raw numbers.
    EXPECT_NEAR(Mathf::DeltaAngle(go.transform().localEulerAngles().z, -15.f), 0.f, 1e-3f);
    StepSeconds(0.5);
    EXPECT_NEAR(Mathf::DeltaAngle(go.transform().localEulerAngles().z, 15.f), 0.f, 0.5f);
    swing.Stop();
    EXPECT_NEAR(go.transform().localEulerAngles().z, 7.f, 1e-3f);
}

TEST_F(Animations, LoadingTextCyclesItsDotsAndLoopZeroShowsOnlyThePrefix) {
    struct Case {
        int loop;
        std::vector<std::string> shown;
    };
    // With loop 3 the cycle has four texts, from no dots to three, and the fifth sample shows it
    // wrapping round.
    for (const Case& c : {Case{3, {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}},
                          Case{0, {"Loading", "Loading", "Loading"}}}) {
        GameObject& go = Make();
        auto& text = go.AddComponent<Text>();
        auto& anim = go.AddComponent<LoadingTextAnim>();
        anim.loop = c.loop;
        go.SetActive(true);
        StepFrame();  // starts
        std::vector<std::string> seen;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            // Sampled before stepping, so the first entry is the text shown right after the start,
            // and later ones follow at 0.5 s intervals.
            seen.push_back(text.text);
            StepSeconds(0.5);
        }
        EXPECT_EQ(seen, c.shown) << "loop " << c.loop;
        anim.Stop();
        Destroy(go);
    }
}

TEST_F(Animations, ColoringWithoutColoursNeverTweensAndTintsThroughTheList) {
    GameObject& go = Make();
    auto& image = go.AddComponent<Image>();
    auto& anim = go.AddComponent<foundation::ColoringAnim>();
    anim.timeDo = 0.5f;
    go.SetActive(true);
    // Activation with an empty colour list must start no tween, even after several frames; Play is
    // called again once there are colours.
    StepFrames(10);
    EXPECT_FALSE(Tweens::IsTweening(anim.ID()));
    EXPECT_EQ(anim.ID(), "ColoringAnim" + std::to_string(anim.GetInstanceID()));
    anim.colors = {Color::red, Color::blue};
    anim.Play();
    // Half of the 0.5 s leg from white to red, so green has fallen from 1 to about 0.5.
    StepSeconds(0.25);
    EXPECT_NEAR(image.color.g, 0.5f, 0.1f) << "white toward red";
    // Now 0.52 s in, just after the first leg, so green is nearly gone. Another 0.5 s ends the
    // second leg at blue.
    StepSeconds(0.27);
    EXPECT_LT(image.color.g, 0.05f);
    StepSeconds(0.5);
    EXPECT_GT(image.color.b, 0.9f) << "then toward blue";
    EXPECT_LT(image.color.r, 0.15f);
    anim.Stop();
    EXPECT_FALSE(Tweens::IsTweening(anim.ID()));
}

// The second Play comes 0.05 s into the first pop and does not cancel its callback. Each callback
// runs exactly once, and the scale still settles at 1 instead of keeping a leftover from the
// overlap.
TEST_F(Animations, SpringPopRestartedMidwayStillFinishesTheFirstPop) {
    GameObject& go = Make();
    auto& spring = go.AddComponent<SpringAnimation>();
    go.SetActive(true);
    int first = 0, second = 0;
    spring.Play([&] { ++first; });
    StepSeconds(0.05);
    spring.Play([&] { ++second; });
    StepSeconds(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(go.transform().localScale().x, 1.f, 1e-4f);
    Time::SetTimeScale(0.f);
    // An empty callback is accepted. At 0.1 s the scale is near its peak of 1.2.
    spring.Play({});
    StepSeconds(0.1);
    EXPECT_NEAR(go.transform().localScale().x, 1.2f, 0.02f) << "pops on the real clock";
}

TEST_F(Animations, ShakeFollowsGameTimeAndStopPutsTheObjectBack) {
    GameObject& go = Make({3.f, 4.f, 5.f});
    auto& shake = go.AddComponent<foundation::ShakingAnim>();
    shake.timeDo = 0.5f;
    shake.strength = 2.f;
    go.SetActive(true);
    StepSeconds(0.2);
    EXPECT_GT(Vector3::Distance(go.transform().localPosition(), {3.f, 4.f, 5.f}), 1e-3f);
    // Strength bounds the offset on each axis, so the farthest point is a corner of a cube: 2
    // times the square root of 3, about 3.46, plus a little for rounding.
    EXPECT_LE(Vector3::Distance(go.transform().localPosition(), {3.f, 4.f, 5.f}),
              2.f * std::sqrt(3.f) + 1e-3f);
    Time::SetTimeScale(0.f);
    // Taken while displaced, so the comparison shows that a pause freezes the offset and does not
    // reset it; only Stop puts the object back at its start.
    const Vector3 held = go.transform().localPosition();
    StepSeconds(0.3);
    EXPECT_EQ(go.transform().localPosition(), held) << "scaled time: a pause holds it";
    shake.Stop();
    EXPECT_EQ(go.transform().localPosition(), Vector3(3.f, 4.f, 5.f));
}

TEST_F(Animations, BackgroundScrollsDownByItsHeightOnTheRealClock) {
    Canvas& canvas = uitest::MakeCanvas();
    GameObject& go = uitest::MakeRect(canvas.gameObject(), "Clouds", {0.f, 0.f}, {1080.f, 400.f}, false);
    go.AddComponent<Extension::Animation::BGLoop>().timeMove = 2.f;
    Time::SetTimeScale(0.f);
    // A height of 400 in 2 s is 200 units a second. After 1 s it stands at -200; after 2.5 s it
    // has restarted once and moved for 0.5 s, giving -100. The tolerance of 5 covers frame steps.
    StepSeconds(1.0);
    EXPECT_NEAR(RectTransform::Of(go).anchoredPosition().y, -200.f, 5.f);
    StepSeconds(1.5);
    EXPECT_NEAR(RectTransform::Of(go).anchoredPosition().y, -100.f, 5.f) << "restarted from the top";
}

TEST_F(Animations, AnimationEventsReachRegisteredCallbacksThroughTheTrigger) {
    GameObject& go = Make();
    auto& relay = go.AddComponent<foundation::AnimationEventTrigger>();
    auto& animator = go.AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    auto& attack = controller->AddState("Attack", 1.f, false);
    // Each event holds its time in the clip, the method to call on the object's components and the
    // string handed to it, here the name the relay looks up.
    attack.events.push_back({0.2f, "PatchEvent", "StartAction"});
    attack.events.push_back({0.5f, "PatchEvent", "Action"});
    go.SetActive(true);
    animator.SetRuntimeAnimatorController(controller);
    std::vector<std::string> calls;
    // Kept in variables because UnregisterEvent needs the same callback object to find what to
    // remove.
    auto onAction = foundation::Observer::MakeCallback([&] { calls.push_back("hit"); });
    auto again = foundation::Observer::MakeCallback([&] { calls.push_back("hit again"); });
    relay.RegisterEvent("Action", onAction);
    relay.RegisterEvent("Action", again);
    // Steps of 0.1 s up to 0.4 s pass the event at 0.2 but not the one at 0.5; the next 0.2 s pass
    // that one too.
    StepSeconds(0.4, 0.1f);
    EXPECT_TRUE(calls.empty()) << "StartAction has no callback";
    StepSeconds(0.2, 0.1f);
    // Callbacks under one name run in the order they were registered.
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "hit again"}));
    relay.UnregisterEvent("Action", onAction);
    relay.PatchEvent("Action");
    EXPECT_EQ(calls.back(), "hit again");
    EXPECT_EQ(relay.trigger.events.count("Action"), 1u);
    relay.UnregisterEvent("Action", again);
    EXPECT_EQ(relay.trigger.events.count("Action"), 1u) << "the entry stays, empty";
    // An unknown name is ignored, and ClearEvents then drops even the entries that unregistering
    // leaves behind.
    relay.PatchEvent("Unknown");
    relay.ClearEvents();
    EXPECT_TRUE(relay.trigger.events.empty());
}

}  // namespace
