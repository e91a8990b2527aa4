/*
 * Moves a character controller through small scenes of boxes and checks where it ends up and what
 * it reports. Most tests build a floor and obstacles, create the character by its feet position,
 * and then either call Move once or let Walker make a run of moves with gravity. Steps and slopes
 * are table-driven, with values on both sides of the limit the character is given. The rest covers
 * teleports, invalid motion, triggers, hit callbacks and velocity.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "engine/physics/ControllerColliderHit.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;
using physicstest::MakeBox;
using physicstest::MakeCharacter;
using physicstest::MakeFloor;

namespace {

// Walker scales its speeds by this and steps no runtime frame, so 60 moves stand for one second.
constexpr float kDt = 1.f / 60.f;

// Walks a controller with a constant horizontal speed under gravity, as a player would hold the stick.
class Walker {
public:
    explicit Walker(CharacterController& c) : cc(c) {}
    // Makes one Move per frame. On the ground the fall speed is held at -1, which presses the
    // character down by about 0.017 m a move so that it keeps finding the floor. In the air it
    // grows by 20 / 60, about 0.33 m/s, each frame. The speed carries over between calls.
    void Walk(Vector3 horizontalVelocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            fall = cc.isGrounded() ? -1.f : fall - 20.f * kDt;
            cc.Move(Vector3(horizontalVelocity.x, fall, horizontalVelocity.z) * kDt);
        }
    }
    // The transform sits at the soles of the capsule, so standing on a floor at y = 0 reads as y =
    // 0.
    Vector3 feet() const { return cc.transform().position(); }

private:
    CharacterController& cc;
    float fall = 0.f;
};

class CharacterControllerTest : public testsupport::EngineTest {};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndReportsBelow) {
    MakeFloor();
    auto& cc = MakeCharacter({0.f, 0.5f, 0.f});
    Walker walker(cc);
    // Falling 0.5 m takes about 13 frames (13 * 14 / 360 = 0.506), which leaves the rest for
    // standing still.
    walker.Walk({0.f, 0.f, 0.f}, 30);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_TRUE(HasFlag(cc.collisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(walker.feet().y, 0.f, 0.05f);
}

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongIt) {
    MakeFloor();
    MakeBox("Wall", {0.f, 2.f, 3.f}, {20.f, 4.f, 1.f});  // face at z = 2.5
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    Walker walker(cc);
    // Settles the character first, so the walk starts grounded.
    walker.Walk({0.f, 0.f, 0.f}, 5);
    // Unhindered, this would cover 4.5 m on each axis. That is well past the wall in z, and it is
    // why x must exceed 4.
    walker.Walk({3.f, 0.f, 3.f}, 90);  // 1.5 s diagonally into the wall
    const Vector3 feet = walker.feet();
    EXPECT_NEAR(feet.z, 2.5f - 0.5f, 0.05f);  // held off by its radius
    EXPECT_GT(feet.x, 4.f);                   // and still moving sideways along the face
    EXPECT_TRUE(HasFlag(cc.collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc.isGrounded());
    // Velocity reports the motion achieved and not the 3 m/s asked for, so the blocked axis reads
    // about zero.
    EXPECT_NEAR(cc.velocity().z, 0.f, 0.1f);
}

// A step height and whether a character with a step offset of 0.4 gets onto it.
struct StepCase {
    float stepHeight;
    bool climbs;
};

class CharacterControllerSteps : public CharacterControllerTest,
                                 public testing::WithParamInterface<StepCase> {};

TEST_P(CharacterControllerSteps, ClimbsOnlyStepsWithinTheStepOffset) {
    const StepCase& c = GetParam();
    MakeFloor();
    // Centred at half its height so that it rests on the floor with its top at stepHeight.
    MakeBox("Step", {0.f, c.stepHeight / 2.f, 4.f}, {10.f, c.stepHeight, 4.f});  // from z = 2 to 6
    auto& cc = MakeCharacter({0.f, 0.f, 0.f}, 0.4f);
    Walker walker(cc);
    walker.Walk({0.f, 0.f, 0.f}, 5);
    walker.Walk({0.f, 0.f, 3.f}, 90);
    const Vector3 feet = walker.feet();
    // A climber covers at most 4.5 m, so it is still on top of the step, which ends at z = 6.
    if (c.climbs) {
        EXPECT_GT(feet.z, 3.f);
        EXPECT_NEAR(feet.y, c.stepHeight, 0.06f);
        EXPECT_TRUE(cc.isGrounded());
    } else {
        // Blocked by the front face at z = 2, the capsule's centre stops one radius short, at 1.5.
        EXPECT_NEAR(feet.z, 1.5f, 0.06f);
        EXPECT_NEAR(feet.y, 0.f, 0.06f);
    }
}

// The heights 0.35 and 0.5 bracket the 0.4 offset closely.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterControllerSteps,
                         testing::Values(StepCase{0.2f, true}, StepCase{0.35f, true}, StepCase{0.5f, false},
                                         StepCase{0.6f, false}, StepCase{1.2f, false}));

// A slope angle in degrees and whether a character with a 45 degree limit slides on it.
struct SlopeCase {
    float angle;
    bool slides;
};

class CharacterControllerSlopes : public CharacterControllerTest,
                                  public testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterControllerSlopes, StandsBelowTheLimitAndSlidesDownAbove) {
    const SlopeCase& c = GetParam();
    // A wide slab tilted about x, rising towards +z, centred on the origin.
    MakeBox("Slope", {0.f, 0.f, 0.f}, {20.f, 1.f, 40.f}, 0, false, Quaternion::Euler(-c.angle, 0.f, 0.f));
    // Height of the slab's top above the origin. Half the thickness is 0.5 measured across the
    // slab, which is longer when measured vertically: at 55 degrees 0.5 / 0.574 gives about 0.87.
    const float surface = 0.5f / std::cos(c.angle * Mathf::Deg2Rad);
    auto& cc = MakeCharacter({0.f, surface + 0.6f, 0.f}, 0.3f, 45.f);
    Walker walker(cc);
    // Lets the landing finish, so that only movement after it is compared.
    walker.Walk({0.f, 0.f, 0.f}, 30);
    const Vector3 settled = walker.feet();
    walker.Walk({0.f, 0.f, 0.f}, 60);
    const Vector3 later = walker.feet();
    // The slab rises towards +z, so sliding down lowers z and y together.
    if (c.slides) {
        EXPECT_LT(later.z, settled.z - 0.3f);
        EXPECT_LT(later.y, settled.y - 0.3f);
    } else {
        EXPECT_NEAR(later.z, settled.z, 0.02f);
        EXPECT_NEAR(later.y, settled.y, 0.02f);
        EXPECT_TRUE(cc.isGrounded());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterControllerSlopes,
                         testing::Values(SlopeCase{0.f, false}, SlopeCase{20.f, false},
                                         SlopeCase{40.f, false}, SlopeCase{55.f, true},
                                         SlopeCase{70.f, true}));

TEST_F(CharacterControllerTest, WalksUpAWalkableRamp) {
    MakeFloor();
    MakeBox("Ramp", {0.f, 0.f, 2.f}, {10.f, 1.f, 10.f}, 0, false, Quaternion::Euler(-20.f, 0.f, 0.f));
    auto& cc = MakeCharacter({0.f, 0.f, -2.f});
    Walker walker(cc);
    // Two seconds at 3 m/s reach z = 4 at most. The ramp's top is there at about 0.53 + 2 *
    // tan(20) = 1.26, hence the bound of 1.
    walker.Walk({0.f, 0.f, 3.f}, 120);
    EXPECT_GT(walker.feet().y, 1.f);
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(CharacterControllerTest, HitsTheCeilingWhenJumpingUnderIt) {
    MakeFloor();
    MakeBox("Ceiling", {0.f, 3.f, 0.f}, {10.f, 1.f, 10.f});  // underside at 2.5
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    // Asks for 2 m, but the 2 m tall capsule has only 0.5 m of room under the ceiling.
    const CollisionFlags flags = cc.Move({0.f, 2.f, 0.f});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Above));
    EXPECT_NEAR(cc.transform().position().y, 0.5f, 0.05f);
}

TEST_F(CharacterControllerTest, TriggersDoNotBlock) {
    MakeFloor();
    MakeBox("Zone", {0.f, 1.f, 2.f}, {4.f, 2.f, 1.f}, 0, true);
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    // One long move right through the zone, which spans z = 1.5 to 2.5. Any blocking would leave z
    // short of 4.
    cc.Move({0.f, 0.f, 4.f});
    EXPECT_NEAR(cc.transform().position().z, 4.f, 1e-3f);
}

TEST_F(CharacterControllerTest, TeleportWhileDisabledIsHonouredOnTheNextMove) {
    testsupport::LogCapture log;
    MakeFloor();
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    Walker walker(cc);
    walker.Walk({0.f, 0.f, 0.f}, 5);
    cc.SetEnabled(false);
    EXPECT_EQ(cc.Move({1.f, 0.f, 0.f}), CollisionFlags::None);  // a disabled controller stays put
    EXPECT_NEAR(cc.transform().position().x, 0.f, 1e-4f);
    cc.transform().SetPosition({10.f, 0.f, 10.f});
    cc.SetEnabled(true);
    cc.Move({0.5f, -0.1f, 0.f});
    // The move starts from the position set while disabled (10 + 0.5), not from where the
    // controller last stood.
    EXPECT_NEAR(cc.transform().position().x, 10.5f, 1e-3f);
    EXPECT_NEAR(cc.transform().position().z, 10.f, 1e-3f);
    // Only the one Move made while disabled may warn.
    EXPECT_EQ(log.Count("disabled character controller"), 1);
}

TEST_F(CharacterControllerTest, AMotionThatIsNotANumberIsRefused) {
    testsupport::LogCapture log;
    MakeFloor();
    auto& cc = MakeCharacter({1.f, 0.f, 2.f});
    EXPECT_EQ(cc.Move({std::numeric_limits<float>::quiet_NaN(), 0.f, 0.f}), CollisionFlags::None);
    // Compared exactly: a refused motion must not shift the position even slightly.
    EXPECT_EQ(cc.transform().position(), Vector3(1.f, 0.f, 2.f));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(CharacterControllerTest, TeleportIntoABoxIsPushedOut) {
    MakeFloor();
    MakeBox("Crate", {0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
    auto& cc = MakeCharacter({0.f, 0.f, 0.8f});  // overlapping the crate's far face by 0.2
    // The move itself is tiny; it only gives the controller the occasion to resolve the overlap.
    // The crate's face at z = 0.5 plus the radius of 0.5 puts the character at about z = 1.
    cc.Move({0.f, -0.01f, 0.f});
    EXPECT_GT(cc.transform().position().z, 0.95f);
}

// Keeps the names of the objects its controller runs into, in the order they are reported.
class HitRecorder : public Component {
public:
    std::vector<std::string> hits;

protected:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit.gameObject()->name());
    }
};

TEST_F(CharacterControllerTest, ReportsWhatItRunsIntoToItsOwnObject) {
    MakeFloor();
    MakeBox("Wall", {0.f, 2.f, 3.f}, {20.f, 4.f, 1.f});
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    // The callback goes to components on the controller's own object, so the recorder has to be
    // added there and not to the wall.
    auto& recorder = cc.gameObject().AddComponent<HitRecorder>();
    cc.Move({0.f, 0.f, 5.f});
    // Guards the front() below, which must not be called on an empty vector.
    ASSERT_FALSE(recorder.hits.empty());
    EXPECT_EQ(recorder.hits.front(), "Wall");
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverTheFrame) {
    MakeFloor();
    auto& cc = MakeCharacter({0.f, 0.f, 0.f});
    runtime().Step(0.1f);  // sets the frame's delta time
    cc.Move({0.3f, 0.f, 0.f});
    // 0.3 m moved in a 0.1 s frame gives 3 m/s.
    EXPECT_NEAR(cc.velocity().x, 3.f, 1e-3f);
}

}  // namespace
