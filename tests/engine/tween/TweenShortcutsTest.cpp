/*
 * Runs the tween shortcuts on real game objects and checks where they stand after a known number
 * of fixed frames. Each test starts a tween, steps the engine and reads the property back from the
 * transform or UI component. Since every frame lasts an eighth of a second, the expected positions
 * follow from frame count, duration and easing; most motion tests set linear easing so that
 * halfway in time is halfway along. The last test evaluates a curve directly, without stepping.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// One eighth is exact in binary, so 4 steps add up to exactly 0.5 s and 8 to exactly 1 s, with no
// rounding short of the end.
constexpr float kStep = 0.125f;

class TweenShortcuts : public testsupport::EngineTest {
protected:
    // Created anew for each test, after the EngineTest base has been constructed.
    GameObject& go = GameObject::Create("subject");
    void Step(int frames) { StepFrames(frames, kStep); }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TweenShortcuts, EachShortcutLandsOnItsEndValue) {
    // Pairs a way to start a tween with a way to read one affected number, so unlike properties
    // share one loop.
    struct Case {
        std::string name;
        std::function<Tween(GameObject&)> start;
        std::function<float(GameObject&)> read;
        float expected;
    };
    // The UI cases add their component inside start, so read finds it only after start has run on
    // the same object.
    const std::vector<Case> cases = {
        {"move",
         [](GameObject& g) {
             return Tweens::Move(g.transform(), {1, 2, 3}, 0.5f);
         },
         [](GameObject& g) { return g.transform().position().z; }, 3.f},
        {"localMoveY", [](GameObject& g) { return Tweens::LocalMoveY(g.transform(), -4.f, 0.5f); },
         [](GameObject& g) { return g.transform().localPosition().y; }, -4.f},
        {"scale", [](GameObject& g) { return Tweens::Scale(g.transform(), 1.3f, 0.5f); },
         [](GameObject& g) { return g.transform().localScale().x; }, 1.3f},
        {"rotate",
         [](GameObject& g) {
             return Tweens::LocalRotate(g.transform(), {0, 90, 0}, 0.5f);
         },
         [](GameObject& g) { return g.transform().localEulerAngles().y; }, 90.f},
        {"anchorPos",
         [](GameObject& g) {
             return Tweens::AnchorPos(RectTransform::Of(g), {30, -40}, 0.5f);
         },
         [](GameObject& g) { return RectTransform::Of(g).anchoredPosition().y; }, -40.f},
        {"fadeGroup", [](GameObject& g) { return Tweens::Fade(g.AddComponent<CanvasGroup>(), 0.25f, 0.5f); },
         [](GameObject& g) { return g.GetComponent<CanvasGroup>()->alpha; }, 0.25f},
        {"fadeImage", [](GameObject& g) { return Tweens::Fade(g.AddComponent<Image>(), 0.f, 0.5f); },
         [](GameObject& g) { return g.GetComponent<Image>()->color.a; }, 0.f},
        {"fill", [](GameObject& g) { return Tweens::FillAmount(g.AddComponent<Image>(), 0.f, 0.5f); },
         [](GameObject& g) { return g.GetComponent<Image>()->fillAmount(); }, 0.f},
        {"color", [](GameObject& g) { return Tweens::ColorTo(g.AddComponent<Image>(), Color::red, 0.5f); },
         [](GameObject& g) { return g.GetComponent<Image>()->color.g; }, 0.f},
    };
    for (const Case& c : cases) {
        // A separate object per case keeps components and running tweens from affecting one
        // another.
        GameObject& subject = GameObject::Create(c.name);
        Tween t = c.start(subject);
        // Four steps of 0.125 s are exactly the 0.5 s that each case lasts.
        Step(4);
        EXPECT_NEAR(c.read(subject), c.expected, 1e-3f) << c.name;
        // A tween that has finished must also let go: its handle turns inactive.
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenShortcuts, FastRotationTakesTheShortWayAndBeyond360Spins) {
    go.transform().SetLocalEulerAngles(0, 350, 0);
    Tweens::LocalRotate(go.transform(), {0, 10, 0}, 1.f).SetEase(Ease::Linear);
    Step(4);
    // From 350 to 10 the short way is 20 degrees up, so half the time gives 360, which reads as 0.
    // The long way would be at 180.
    EXPECT_NEAR(go.transform().localEulerAngles().y, 0.f, 1e-3f);

    GameObject& spinner = GameObject::Create("spinner");
    // The mode keeps 360 as a full turn instead of reducing it to no movement. Each incremental
    // loop continues from where the last one ended, so 1.25 turns make 450 degrees, which reads as
    // 90.
    Tweens::LocalRotate(spinner.transform(), {0, 360, 0}, 1.f, RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Step(10);  // 1.25 turns
    EXPECT_NEAR(spinner.transform().localEulerAngles().y, 90.f, 1e-2f);
}

TEST_F(TweenShortcuts, JumpPeaksAtItsPowerAndLands) {
    Tweens::Jump(go.transform(), {4, 0, 0}, 2.f, 1, 1.f).SetEase(Ease::Linear);
    Step(4);
    // Halfway through the single jump, x has covered 2 of 4 units and y is at the full jump power
    // of 2.
    ExpectNear(go.transform().position(), {2, 2, 0});
    Step(4);
    ExpectNear(go.transform().position(), {4, 0, 0});
}

TEST_F(TweenShortcuts, PunchAndShakeReturnToTheStart) {
    go.transform().SetLocalPosition({1, 1, 1});
    // The punch lasts 1 s on the scale and the shake 0.5 s on the position, so both run together
    // without touching the same property.
    Tweens::PunchScale(go.transform(), {0.5f, 0.5f, 0.5f}, 1.f, 5);
    Tweens::ShakePosition(go.transform(), 1.f, 0.5f);
    Step(1);
    EXPECT_NE(go.transform().localScale().x, 1.f);
    EXPECT_NE(go.transform().localPosition(), Vector3(1, 1, 1));
    // One step plus seven make the full second, by which time both effects must have restored the
    // starting values exactly enough to leave no drift.
    Step(7);
    ExpectNear(go.transform().localScale(), Vector3::one);
    ExpectNear(go.transform().localPosition(), {1, 1, 1});
}

TEST_F(TweenShortcuts, LinearPathRunsAtEvenSpeedAndReportsWaypoints) {
    std::vector<int> reached;
    // Legs of 1 and 3 units: a quarter of the time reaches the corner.
    Tweens::Path(go.transform(), {{1, 0, 0}, {1, 3, 0}}, 1.f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    Step(2);
    // The path is 4 units long in 1 s. After 0.25 s it has covered 1 unit, the corner; after 0.75
    // s it has covered 3, which is 2 units up the second leg.
    ExpectNear(go.transform().position(), {1, 0, 0});
    Step(4);
    ExpectNear(go.transform().position(), {1, 2, 0});
    Step(2);
    ExpectNear(go.transform().position(), {1, 3, 0});
    // Index 0 is the starting position, so two listed points give three reports.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

// Legs of 1 unit each way; 8 frames (at 0.125 s) a pass. Going back, a waypoint counts once it is passed.
TEST_F(TweenShortcuts, YoyoPathReportsTheWaypointsItPassesOnTheWayBack) {
    std::vector<int> reached;
    Tweens::Path(go.transform(), {{1, 0, 0}, {2, 0, 0}}, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    Step(8);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    Step(2);  // back past 1.5: waypoint 2 is the last one passed
    ExpectNear(go.transform().position(), {1.5f, 0, 0});
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    Step(2);
    // Twelve frames in, the object is back at x = 1 and waypoint 1 is reported a second time.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 1}));
    Step(4);
    ExpectNear(go.transform().position(), Vector3::zero);
    // The start is reported again as 0 on arrival, but the turning point 2 is not repeated.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 1, 0}));
}

TEST_F(TweenShortcuts, CatmullRomPathPassesThroughItsWaypoints) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    // The start must match exactly, while the end is allowed a small rounding error.
    EXPECT_EQ(Tweens::PathPoint(points, PathType::CatmullRom, 0.f), points.front());
    ExpectNear(Tweens::PathPoint(points, PathType::CatmullRom, 1.f), points.back());
    // The curve bends through the second point instead of cutting the corner.
    float best = 1e9f;
    // Samples the curve at 101 points and keeps the smallest distance to the second point, so the
    // test need not assume at which fraction the curve meets it.
    for (int i = 0; i <= 100; ++i) {
        best = std::min(
            best, Vector3::Distance(Tweens::PathPoint(points, PathType::CatmullRom, i / 100.f), points[1]));
    }
    EXPECT_LT(best, 0.05f);
}

}  // namespace
