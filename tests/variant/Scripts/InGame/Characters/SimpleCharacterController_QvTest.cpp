/*
 * Steps a character body through frames and checks how it falls, lands, jumps, climbs and is
 * pushed. Tests place any geometry first, build a Mover from a config, write straight to its
 * state, then step and read back velocity, feet position and events. Expected numbers rest on a
 * gravity of 20, a held vertical velocity of −1 and frames of about 1/60 s. Ladders and flying
 * suspend gravity, while ledge climbs and forced moves run on over several frames and report their
 * end through an event or callback.
 */
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "tests/variant/VariantCharacterSupport.h"

using namespace engine;
using SCharacter::SCharacterControllerConfig_Qv;
using varianttest::MakeBox;
using varianttest::MakeFloor;
using varianttest::MakeMover;
using varianttest::Mover;
using varianttest::TestConfig;

namespace {

class SimpleCharacterController_QvTest : public testsupport::EngineTest {
protected:
    // Counts landings and keeps the velocity each was reported with.
    void Watch(Mover& m) {
        // The handler captures the Mover by reference, so that Mover must stay in scope for as
        // long as landings can be raised. Both lists grow in the same call, which keeps equal
        // indices on the same landing.
        landing = m.mover->OnEnterGround.Subscribe([this, &m](const RaycastHit&, float velocity) {
            landings.push_back(velocity);
            velocityBeforeLanding.push_back(m.driver->velocityBeforeCheck);
        });
    }
    std::vector<float> landings;
    std::vector<float> velocityBeforeLanding;
    Subscription landing;
};

TEST_F(SimpleCharacterController_QvTest, FallLandsOnceWithTheFrameVelocityEnvironmentForceIncluded) {
    MakeFloor();
    auto config = TestConfig();
    config->EnvReduceSpeed = 0.f;  // the downward push stays as set
    Mover m = MakeMover({0.f, 3.f, 0.f}, config);
    m.mover->isGrounded = false;
    m.mover->SetEnvForce({0.f, -2.f, 0.f});
    Watch(m);
    ASSERT_TRUE(StepUntil([&] { return !landings.empty(); }, 3.0));
    // Half a second more on the floor, so that a landing reported again while standing would show
    // up in the count.
    StepFrames(30);
    ASSERT_EQ(landings.size(), 1u);
    // The event must carry the velocity from before the ground check, not the −1 that a grounded
    // body is held at.
    EXPECT_FLOAT_EQ(landings[0], velocityBeforeLanding[0]);
    EXPECT_LT(landings[0], -2.f);
    EXPECT_TRUE(m.mover->isGrounded);
    EXPECT_NEAR(m.feet().y, 0.f, 0.1f);
}

TEST_F(SimpleCharacterController_QvTest, FallingNeverGetsFasterThanTheTerminalSpeed) {
    Mover m = MakeMover({0.f, 100.f, 0.f});
    m.mover->isGrounded = false;
    // Holds the most negative vertical velocity seen, which is the fastest fall. At a gravity of
    // 20 the limit of 30 is reached after 1.5 s, well inside the 240 frames.
    float slowest = 0.f;
    for (int i = 0; i < 240; ++i) {
        StepFrame();
        slowest = std::min(slowest, m.mover->charVelocity.y);
    }
    EXPECT_FLOAT_EQ(slowest, -30.f);
    EXPECT_FLOAT_EQ(m.mover->minFallVelocity, -30.f);
}

TEST_F(SimpleCharacterController_QvTest, ACastThatHitsOnTheWayUpDoesNotGround) {
    MakeFloor();
    Mover m = MakeMover({0.f, 0.f, 0.f});
    Watch(m);
    StepFrames(5);
    ASSERT_TRUE(m.mover->isGrounded);
    // Settling on the floor may itself have reported a landing, so the list is emptied to count
    // only the one after the jump.
    landings.clear();
    // Starting at 3 against a gravity of 20, the body rises only about 9 / 40 = 0.22 and is back
    // down after roughly 0.3 s.
    m.mover->Jump(3.f);
    StepFrame();  // still within the cast's reach, but rising
    EXPECT_FALSE(m.mover->isGrounded);
    EXPECT_TRUE(m.mover->IsJumping);
    EXPECT_TRUE(landings.empty());
    ASSERT_TRUE(StepUntil([&] { return m.mover->isGrounded; }, 2.0));
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_FALSE(m.mover->IsJumping);
}

// The ground cast reaches 0.5 here, so the body is found both low and high over the floor.
struct HeightCase {
    float height;
    bool held;  // the vertical velocity is held at -1
};
class GroundHold : public SimpleCharacterController_QvTest, public testing::WithParamInterface<HeightCase> {};

// Being grounded and being held are separate ranges. At 0.4 the 0.5 cast still grounds the body,
// but it is beyond 0.3, so it keeps falling and gains one frame of gravity instead of the fixed
// −1.
TEST_P(GroundHold, IsHeldOnlyWithinThreeTenthsOfTheGround) {
    MakeFloor();
    auto config = TestConfig();
    config->GroundCast.Distance = 0.5f;
    Mover m = MakeMover({0.f, GetParam().height, 0.f}, config);
    StepFrame();
    EXPECT_TRUE(m.mover->isGrounded);
    if (GetParam().held) {
        EXPECT_FLOAT_EQ(m.mover->charVelocity.y, -1.f);
    } else {
        EXPECT_NEAR(m.mover->charVelocity.y, -20.f * Time::deltaTime(), 1e-4f);
    }
}
INSTANTIATE_TEST_SUITE_P(Heights, GroundHold,
                         testing::Values(HeightCase{0.1f, true}, HeightCase{0.25f, true},
                                         HeightCase{0.4f, false}));

// A rising 3 plus a force of 5 gives 8, while a falling −4 is dropped first and gives 5, so a jump
// made in mid-fall is not weakened.
struct JumpCase {
    const char* name;
    float before;
    float expected;  // the vertical velocity the jump starts from, before this frame's gravity
};
class JumpForce : public SimpleCharacterController_QvTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpForce, AddsToARisingVelocityAndStartsFromZeroWhenFalling) {
    Mover m = MakeMover({0.f, 10.f, 0.f});
    StepFrame();
    // Written after the frame, so that frame's gravity is not part of the starting value.
    m.mover->charVelocity.y = GetParam().before;
    m.mover->Jump(5.f);
    // No frame is stepped after Jump, so the one frame of gravity subtracted here is applied
    // within Jump itself.
    EXPECT_NEAR(m.mover->charVelocity.y, GetParam().expected - 20.f * Time::deltaTime(), 1e-4f);
    EXPECT_TRUE(m.mover->IsJumping);
}
// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Velocities, JumpForce,
                         testing::Values(JumpCase{"Rising", 3.f, 8.f}, JumpCase{"Falling", -4.f, 5.f},
                                         JumpCase{"Still", 0.f, 5.f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SimpleCharacterController_QvTest, EnvironmentForceDecaysAndMovesTheBody) {
    MakeFloor();
    auto config = TestConfig();
    config->EnvReduceSpeed = 2.f;
    Mover m = MakeMover({0.f, 0.f, 0.f}, config);
    m.mover->AddEnvForce({6.f, 0.f, 0.f});
    StepFrame();
    // One frame takes off the fraction rate × frame time. Repeated for 3 s at a rate of 2, that
    // leaves about 6 × e^−6 = 0.015, under the 0.05 limit below.
    EXPECT_NEAR(m.mover->envForce.x, 6.f * (1.f - 2.f * Time::deltaTime()), 1e-4f);
    StepSeconds(3.0);
    EXPECT_LT(m.mover->envForce.x, 0.05f);
    EXPECT_GT(m.feet().x, 1.f);
}

struct EdgeCase {
    const char* name;
    float x;      // the feet over a floor that ends at x = 0
    bool pushed;  // pushed off towards +x
};
class EdgeFall : public SimpleCharacterController_QvTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeFall, PushesABodyThatOverhangsTheEdgeAwayFromIt) {
    // The box spans x from −10 to 0 with its top at y = 0, so feet at 0.3 are past the edge while
    // the body still counts as grounded.
    MakeBox("Ledge", {-5.f, -0.5f, 0.f}, {10.f, 1.f, 10.f});
    Mover m = MakeMover({GetParam().x, 0.f, 0.f});
    StepFrame();
    ASSERT_TRUE(m.mover->isGrounded);
    if (GetParam().pushed) {
        EXPECT_GT(m.mover->envForce.x, 0.f);
    } else {
        EXPECT_FLOAT_EQ(m.mover->envForce.x, 0.f);
    }
    // The push is purely horizontal; a vertical part would add to the body's fall or lift it.
    EXPECT_FLOAT_EQ(m.mover->envForce.y, 0.f);
}
INSTANTIATE_TEST_SUITE_P(Positions, EdgeFall,
                         testing::Values(EdgeCase{"Overhanging", 0.3f, true}, EdgeCase{"OnTop", -1.f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SimpleCharacterController_QvTest, LadderRayClimbsWithTheStickAndStopsWhenReleased) {
    MakeFloor();
    // The near face stands at z = 0.75 and the box reaches from the floor to y = 4, so half a
    // second of climbing at 2 stays well below its top.
    auto& ladder = MakeBox("Ladder", {0.f, 2.f, 0.85f}, {1.f, 4.f, 0.2f});
    ladder.SetLayer(varianttest::kLadderLayer);
    Mover m = MakeMover({0.f, 0.f, 0.f});
    m.mover->moveMagnitude = 0.5f;
    StepFrame();
    EXPECT_TRUE(m.mover->IsClimbingLadder);
    EXPECT_FLOAT_EQ(m.mover->charVelocity.y, 2.f);
    StepSeconds(0.5);
    EXPECT_GT(m.feet().y, 0.5f);
    m.mover->moveMagnitude = 0.f;
    // The height is sampled one frame after the release, so the last climbing step is not mistaken
    // for drift.
    StepFrame();
    const float held = m.feet().y;
    StepFrames(10);
    EXPECT_NEAR(m.feet().y, held, 1e-3f);  // no gravity on a ladder
    m.mover->IsFlying = true;
    StepFrame();
    EXPECT_FALSE(m.mover->IsClimbingLadder);
}

TEST_F(SimpleCharacterController_QvTest, FlyingCountsAsGroundedWithoutGravity) {
    Mover m = MakeMover({0.f, 5.f, 0.f});
    m.mover->IsFlying = true;
    m.mover->SetFallVelocity(1.f);
    // Thirty frames are half a second, so a steady velocity of 1 lifts the body from 5 to 5.5.
    // Gravity would have changed both the velocity and the height.
    StepFrames(30);
    EXPECT_TRUE(m.mover->isGrounded);
    EXPECT_FLOAT_EQ(m.mover->charVelocity.y, 1.f);
    EXPECT_FALSE(m.mover->StandingGroundCollider);
    EXPECT_NEAR(m.feet().y, 5.5f, 0.02f);
}

TEST_F(SimpleCharacterController_QvTest, SetPositionKeepsOnlyTheYawAndClearsTheMotion) {
    Mover m = MakeMover({0.f, 0.f, 0.f});
    int exits = 0;
    auto sub = m.mover->OnExitPosition.Subscribe([&] { ++exits; });
    // Velocity and fall record start from non-zero values so that clearing them is visible, and
    // the pitch of 30 and roll of 10 are there to be discarded.
    m.mover->charVelocity = {3.f, 4.f, 5.f};
    m.mover->minFallVelocity = -7.f;
    m.mover->SetPosition({2.f, 3.f, 4.f}, Quaternion::Euler(30.f, 90.f, 10.f));
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(m.feet(), Vector3(2.f, 3.f, 4.f));
    const Vector3 euler = m.object->transform().localEulerAngles();
    EXPECT_NEAR(euler.x, 0.f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.f, 1e-3f);
    EXPECT_EQ(m.mover->charVelocity, Vector3::zero);
    EXPECT_FLOAT_EQ(m.mover->minFallVelocity, 0.f);
    EXPECT_TRUE(m.capsule->enabled());
}

TEST_F(SimpleCharacterController_QvTest, DeactivatedBodyNeitherMovesNorChecks) {
    Mover m = MakeMover({0.f, 5.f, 0.f});
    int exits = 0;
    auto sub = m.mover->OnExitPosition.Subscribe([&] { ++exits; });
    m.mover->charVelocity = {3.f, 0.f, 0.f};
    m.mover->Deactive();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(m.mover->charVelocity, Vector3(0.f, -1.f, 0.f));
    // The velocity left behind is −1 downwards, not zero, so an unchanged position shows that
    // movement itself is suspended.
    StepFrames(20);
    EXPECT_EQ(m.feet(), Vector3(0.f, 5.f, 0.f));
    EXPECT_FALSE(m.mover->isGrounded);
    m.mover->Active();
    StepFrames(5);
    EXPECT_LT(m.feet().y, 5.f);
}

TEST_F(SimpleCharacterController_QvTest, ForcedMoveTravelsWithTheCapsuleOffThenFinishes) {
    MakeFloor();
    Mover m = MakeMover({0.f, 0.f, 0.f});
    int finished = 0;
    // A distance of 5 at a speed of 25 takes 0.2 s, so the check after 0.1 s falls midway, before
    // the callback has run and with the capsule still off.
    m.mover->Move({5.f, 0.f, 0.f}, 25.f, [&] { ++finished; });
    EXPECT_FALSE(m.capsule->enabled());
    StepSeconds(0.1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(m.capsule->enabled());
    ASSERT_TRUE(StepUntil([&] { return finished > 0; }, 1.0));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(m.capsule->enabled());
    EXPECT_NEAR(m.feet().x, 5.f, 1e-3f);
}

// A slab 1 deep tilted by `angle` degrees about the x axis so that it rises away from the body at the
// origin, its top face passing through `at` (a flat one is centred there). On a slope the capsule standing
// where the probes meet the face would cut into it, so `uphill` ends the face that far past that meeting
// point (probes of radius 0.2) and leaves room to stand.
GameObject& MakeLedge(Vector3 at, float angle, float uphill = 0.5f) {
    const Quaternion tilt = Quaternion::Euler(-angle, 0.f, 0.f);
    // A sphere lowered above a point on a slope touches it further uphill, by radius × tan(angle)
    // along the face: 0.2 at 45 degrees and about 0.35 at 60.
    const float meet = 0.2f * std::tan(angle * Mathf::Deg2Rad);
    // The face is 1 deep, so its upper end lies 0.5 from the centre. At 60 degrees with an uphill
    // of 0.05, the centre moves 0.5 − 0.05 − 0.35 = 0.10 down the slope from the given point.
    const Vector3 faceCentre = at - tilt * Vector3::forward * (0.5f - uphill - meet);
    auto& slab = MakeBox("Slab", faceCentre - tilt * Vector3::up * 0.1f, {1.4f, 0.2f, 1.f});
    slab.transform().SetRotation(tilt);
    return slab;
}

// The two 60 degree cases differ only in threshold, 40 against 70, which shows that the angle
// limit and not the slab's shape turns the climb down.
struct LedgeCase {
    const char* name;
    float angle;
    bool obstacle;  // a block on the ledge where the body would stand
    bool onlyWhileFalling;
    bool climbed;
    float threshold = 40.f;
    float uphill = 0.5f;
};
class LedgeClimb : public SimpleCharacterController_QvTest, public testing::WithParamInterface<LedgeCase> {};

// The probes look down 1.1 ahead of the body, where the ledge lies 1.2 up; a grounded body reaches it at
// once.
TEST_P(LedgeClimb, ClimbsOnlyAFlatEnoughFreeLedge) {
    const LedgeCase& c = GetParam();
    MakeFloor();
    MakeLedge({0.f, 1.2f, 1.1f}, c.angle, c.uphill);
    // The crate fills heights 1.45 to 1.75 above a face at 1.2, leaving the ledge itself flat but
    // the standing room taken.
    if (c.obstacle) MakeBox("Crate", {0.f, 1.6f, 1.1f}, {0.15f, 0.3f, 0.15f});
    auto config = TestConfig();
    config->ClimbConfig.RaycastZ = 0.6f;
    config->ClimbConfig.AngleThreshold = c.threshold;
    config->OnlyClimbWhileFalling = c.onlyWhileFalling;
    Mover m = MakeMover({0.f, 0.f, 0.f}, config);
    m.mover->CanClimb = true;
    int started = 0;
    auto sub = m.mover->OnStartClimb.Subscribe([&] { ++started; });
    StepFrames(3);
    EXPECT_EQ(m.mover->IsClimbing, c.climbed);
    EXPECT_EQ(started, c.climbed ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(
    Ledges, LedgeClimb,
    testing::Values(LedgeCase{"Flat", 0.f, false, false, true}, LedgeCase{"Gentle", 30.f, false, false, true},
                    LedgeCase{"Steep45", 45.f, false, false, false, 40.f, 0.05f},
                    LedgeCase{"Steep60", 60.f, false, false, false, 40.f, 0.05f},
                    LedgeCase{"Steep60UnderA70Threshold", 60.f, false, false, true, 70.f, 0.05f},
                    LedgeCase{"Blocked", 0.f, true, false, false},
                    LedgeCase{"GroundedWhileOnlyFalling", 0.f, false, true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SimpleCharacterController_QvTest, LedgeClimbApproachesFromBelowThenEndsPastTheEdge) {
    MakeFloor();
    // The top face is at y = 1.2 and the slab spans z from 0.55 to 1.05, so the target expected at
    // z = 1.1 lies just beyond its far side.
    MakeBox("Slab", {0.f, 1.1f, 0.8f}, {1.4f, 0.2f, 0.5f});
    auto& platform = GameObject::Create("Platform");
    Mover m = MakeMover({0.f, 0.f, 0.f});
    // Parented to another object so that the start of the climb can be seen to detach it.
    m.object->transform().SetParent(platform.transform());
    m.mover->CanClimb = true;
    int started = 0;
    int finished = 0;
    auto a = m.mover->OnStartClimb.Subscribe([&] { ++started; });
    auto b = m.mover->OnFinishClimb.Subscribe([&] { ++finished; });
    StepFrame();
    ASSERT_TRUE(m.mover->IsClimbing);
    EXPECT_EQ(m.object->transform().parent(), nullptr);  // back under its root
    EXPECT_EQ(m.mover->charVelocity, Vector3(0.f, -1.f, 0.f));
    // Copied at the start, so the final distance is measured against the point chosen then.
    const Vector3 target = m.mover->climbingPoint;
    EXPECT_NEAR(target.y, 1.2f, 0.02f);
    EXPECT_NEAR(target.z, 0.8f + 0.3f, 0.02f);
    StepSeconds(0.1);
    // The approach: BeginOffset.z back from the target towards the body, BeginOffset.y below it (the
    // climb proper may have taken its first frame).
    EXPECT_NEAR(m.feet().z, target.z - 0.5f, 0.05f);
    // With the target at y = 1.2 and z = 1.1, the approach puts the feet near y = 0.2 and z = 0.6.
    EXPECT_NEAR(m.feet().y, target.y - 1.f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !m.mover->IsClimbing; }, 1.0));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(Vector3::Distance(m.feet(), target), 0.f, 0.02f);
}

// The centre has to follow at half the height, 1.2 / 2 = 0.6, or the capsule's lower end would
// leave the feet when its height changes.
TEST_F(SimpleCharacterController_QvTest, CrouchResizesTheCapsuleAroundItsFeet) {
    Mover m = MakeMover({0.f, 0.f, 0.f});
    m.mover->normalHeight = 2.f;
    m.mover->crouchHeight = 1.2f;
    m.mover->SetCrouch(true);
    EXPECT_FLOAT_EQ(m.capsule->height, 1.2f);
    EXPECT_EQ(m.capsule->center, Vector3(0.f, 0.6f, 0.f));
    m.mover->SetCrouch(false);
    EXPECT_FLOAT_EQ(m.capsule->height, 2.f);
    EXPECT_EQ(m.capsule->center, Vector3(0.f, 1.f, 0.f));
}

}  // namespace
