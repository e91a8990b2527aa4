/*
 * Checks which virtual camera a brain shows and how it moves from one to the next. Each stepped
 * frame the brain picks the enabled camera with the highest priority, works out its pose from any
 * follow, look-at or noise settings, and writes the result to its own transform and lens. A change
 * of camera starts a blend on the frame that notices it, at progress 0, so tests step one frame
 * after a switch before they measure time.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class CameraBrains : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 0.1f;

    // Built after the engine fixture, which is the base class, and before each test body, so every
    // test starts with a fresh brain and no virtual camera.
    CameraBrain& brain = GameObject::Create("Main Camera").AddComponent<CameraBrain>();

    // Cameras share priority 10 unless told otherwise, so the one made last wins the tie and
    // making a camera is enough to cause a switch.
    VirtualCamera& Make(const char* name, Vector3 at, int priority = 10) {
        auto& cam = GameObject::Create(name).AddComponent<VirtualCamera>();
        cam.transform().SetPosition(at);
        cam.priority = priority;
        return cam;
    }
    Vector3 Shown() const { return brain.transform().position(); }
    void Seconds(double s) { StepSeconds(s, kStep); }
};

TEST_F(CameraBrains, HighestPriorityIsLiveAndTheLastEnabledWinsATie) {
    VirtualCamera& low = Make("Low", {0.f, 0.f, 0.f}, 5);
    VirtualCamera& a = Make("A", {1.f, 0.f, 0.f});
    VirtualCamera& b = Make("B", {2.f, 0.f, 0.f});
    StepFrame(kStep);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &b);
    a.SetEnabled(false);
    a.SetEnabled(true);
    StepFrame(kStep);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &a) << "enabled again, so the latest of equals";
    // A camera drops out either through its inactive object or through its own disabled component,
    // and both ways are used here to fall back to the lower priority.
    a.gameObject().SetActive(false);
    b.SetEnabled(false);
    StepFrame(kStep);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &low);
    low.SetEnabled(false);
    StepFrame(kStep);
    EXPECT_EQ(brain.ActiveVirtualCamera(), nullptr);
}

TEST_F(CameraBrains, FirstCameraCutsAndASwitchBlendsOverTheDefaultTime) {
    brain.defaultBlend = {CameraBrain::BlendStyle::Linear, 1.f};
    VirtualCamera& first = Make("First", {0.f, 0.f, 0.f});
    StepFrame(kStep);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(Shown(), Vector3(0.f, 0.f, 0.f));
    first.SetEnabled(false);
    VirtualCamera& second = Make("Second", {10.f, 0.f, 0.f});
    StepFrame(kStep);
    EXPECT_TRUE(brain.IsBlending());
    // The outgoing camera is still reported as the source of the blend although it is disabled.
    EXPECT_EQ(brain.BlendingFrom(), &first);
    EXPECT_FLOAT_EQ(brain.BlendProgress(), 0.f);
    Seconds(0.5);
    EXPECT_NEAR(brain.BlendProgress(), 0.5f, 1e-4f);
    EXPECT_NEAR(Shown().x, 5.f, 1e-3f);
    Seconds(0.5);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_FLOAT_EQ(brain.BlendProgress(), 1.f);
    EXPECT_EQ(brain.ActiveVirtualCamera(), &second);
    EXPECT_NEAR(Shown().x, 10.f, 1e-4f);
}

// The way back from x = 5 to x = 0 is a new blend with the full 1 s, so half a second later the
// view is at 2.5. Starting from B's own position would make it jump to 10.
TEST_F(CameraBrains, ASwitchDuringABlendStartsFromTheViewShown) {
    brain.defaultBlend = {CameraBrain::BlendStyle::Linear, 1.f};
    Make("A", {0.f, 0.f, 0.f});
    StepFrame(kStep);
    VirtualCamera& b = Make("B", {10.f, 0.f, 0.f});
    StepFrame(kStep);
    Seconds(0.5);
    ASSERT_NEAR(Shown().x, 5.f, 1e-3f);
    b.SetEnabled(false);  // back to A, from halfway
    StepFrame(kStep);
    EXPECT_NEAR(Shown().x, 5.f, 1e-3f);
    Seconds(0.5);
    EXPECT_NEAR(Shown().x, 2.5f, 1e-3f);
}

struct ClockCase {
    const char* label;
    bool ignoreTimeScale;
    float progressAtPause;
};
class BrainClock : public CameraBrains, public testing::WithParamInterface<ClockCase> {};
TEST_P(BrainClock, BlendsOnTheScaledClockUnlessToldOtherwise) {
    brain.defaultBlend = {CameraBrain::BlendStyle::EaseInOut, 1.f};
    brain.ignoreTimeScale = GetParam().ignoreTimeScale;
    Make("A", {0.f, 0.f, 0.f});
    StepFrame(kStep);
    Make("B", {10.f, 0.f, 0.f});
    StepFrame(kStep);
    Time::SetTimeScale(0.f);
    Seconds(0.5);
    // The ease is symmetrical, so halfway through the time is also halfway along the blend. The
    // scaled clock stands still and leaves the progress at 0.
    EXPECT_NEAR(brain.BlendProgress(), GetParam().progressAtPause, 1e-4f);
}
// The labels become test names, so they must stay plain words without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, BrainClock,
                         testing::Values(ClockCase{"Scaled", false, 0.f}, ClockCase{"Unscaled", true, 0.5f}),
                         [](const auto& p) { return std::string(p.param.label); });

TEST_F(CameraBrains, EaseInOutStartsAndEndsSlowly) {
    brain.defaultBlend = {CameraBrain::BlendStyle::EaseInOut, 1.f};
    Make("A", {0.f, 0.f, 0.f});
    StepFrame(kStep);
    Make("B", {10.f, 0.f, 0.f});
    StepFrame(kStep);
    Seconds(0.2);
    // A linear blend would be at exactly 2 after 0.2 s.
    EXPECT_LT(Shown().x, 2.f);
    Seconds(0.3);
    EXPECT_NEAR(Shown().x, 5.f, 1e-3f);
}

TEST_F(CameraBrains, TheMainCameraTakesTheBlendedFieldOfView) {
    auto& lens = brain.gameObject().AddComponent<Camera>();
    brain.defaultBlend = {CameraBrain::BlendStyle::Linear, 1.f};
    // Both cameras stand at the same point, so the lens is the only thing that blends: halfway
    // from 70 to 40 is 55.
    Make("Wide", {0.f, 0.f, 0.f}).fieldOfView = 70.f;
    StepFrame(kStep);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 70.f);
    Make("Narrow", {0.f, 0.f, 0.f}).fieldOfView = 40.f;
    StepFrame(kStep);
    Seconds(0.5);
    EXPECT_NEAR(lens.fieldOfView, 55.f, 1e-3f);
}

TEST_F(CameraBrains, CutStyleSwitchesAtOnce) {
    // The 2 s duration is ignored with this style.
    brain.defaultBlend = {CameraBrain::BlendStyle::Cut, 2.f};
    Make("A", {0.f, 0.f, 0.f});
    StepFrame(kStep);
    Make("B", {10.f, 0.f, 0.f});
    StepFrame(kStep);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_EQ(Shown(), Vector3(10.f, 0.f, 0.f));
}

TEST_F(CameraBrains, FollowPutsTheCameraBehindTheTargetAndLookAtTurnsIt) {
    GameObject& player = GameObject::Create("Player");
    player.transform().SetPosition({0.f, 0.f, 10.f});
    player.transform().SetEulerAngles({0.f, 90.f, 0.f});  // facing +x
    VirtualCamera& cam = Make("Follow", {0.f, 0.f, 0.f});
    auto& body = cam.gameObject().AddComponent<ThirdPersonFollow>();
    body.cameraDistance = 4.f;
    body.shoulderOffset = {0.f, 1.f, 0.f};
    cam.follow = &player.transform();
    StepFrame(kStep);
    // The player at z = 10 faces +x, so 4 units behind is x = -4, the shoulder offset raises the
    // camera to y = 1, and z stays 10. The camera's own position at the origin plays no part.
    EXPECT_NEAR(Shown().x, -4.f, 1e-4f);
    EXPECT_NEAR(Shown().y, 1.f, 1e-4f);
    EXPECT_NEAR(Shown().z, 10.f, 1e-4f);
    EXPECT_NEAR(brain.transform().forward().x, 1.f, 1e-4f);

    GameObject& tower = GameObject::Create("Tower");
    // Placed at the camera's own x and height and further along z, so looking at it must turn the
    // view from +x to exactly +z.
    tower.transform().SetPosition({-4.f, 1.f, 20.f});
    cam.lookAt = &tower.transform();
    StepFrame(kStep);
    EXPECT_NEAR(brain.transform().forward().z, 1.f, 1e-4f);
    player.transform().SetPosition({0.f, 0.f, 0.f});
    StepFrame(kStep);
    EXPECT_NEAR(Shown().z, 0.f, 1e-4f) << "the pose follows the target every frame";
}

TEST_F(CameraBrains, NoiseShakesAroundThePoseAndStopsAtZeroAmplitude) {
    VirtualCamera& cam = Make("Shaky", {0.f, 0.f, 0.f});
    auto& noise = cam.gameObject().AddComponent<CameraNoise>();
    noise.amplitudeGain = 0.5f;
    float largest = 0.f;
    for (int i = 0; i < 20; ++i) {
        StepFrame(0.03f);
        largest = std::max(largest, Shown().magnitude());
        // The limit is about 0.707 and is tested on every frame, so the shake has to stay around
        // the pose and not add up into a drift.
        EXPECT_LE(Shown().magnitude(), 0.5f * 1.4143f);
    }
    // Guards against noise that does nothing, which would pass the limit above.
    EXPECT_GT(largest, 0.1f);
    noise.amplitudeGain = 0.f;
    StepFrame(kStep);
    EXPECT_EQ(Shown(), Vector3(0.f, 0.f, 0.f));
}

}  // namespace
