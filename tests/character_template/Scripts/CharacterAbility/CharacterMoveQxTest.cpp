// The movement group: camera-relative 3D moves, the forced move and the ladder.
#include <gtest/gtest.h>

#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveLadderQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "engine/camera/Camera.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;
using chartest::SetMoveInput;

namespace {

class CharacterMoveTest : public chartest::CharacterTest {};

TEST_F(CharacterMoveTest, MoveFollowsTheCameraYaw) {
    MakeFloor();
    auto& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetEulerAngles({30.f, 90.f, 0.f});  // its pitch does not tilt the move
    auto c = MakeCharacter({0.f, 0.f, 0.f}, chartest::AddAllAbilities);
    auto& move = c.Get<CharacterMove3DQx>();
    move.m_Camera = &cameraObject.AddComponent<Camera>();
    move.SetSpeed(4.f);
    SetMoveInput({0.f, 1.f});
    StepSeconds(1.0);
    EXPECT_NEAR(c.motion->MoveDirection().x, 4.f, 1e-3f);
    EXPECT_NEAR(c.motion->MoveDirection().y, 0.f, 1e-4f);
    EXPECT_GT(c.feet().x, 3.f);
    EXPECT_NEAR(c.feet().z, 0.f, 0.05f);
}

TEST_F(CharacterMoveTest, ForcedMoveOverridesTheStickEvenWithNoDirection) {
    MakeFloor();
    auto c = MakeCharacter({0.f, 0.f, 0.f}, chartest::AddAllAbilities);
    auto& forced = c.Get<CharacterMoveForce>();
    forced.SetEnabled(true);
    forced.SetSpeed(3.f);
    SetMoveInput({1.f, 0.f});
    StepSeconds(0.5);
    EXPECT_NEAR(c.feet().x, 0.f, 0.01f);  // zero direction: held still, the stick is locked out
    forced.direction = {0.f, 0.f, -2.f};
    StepSeconds(1.0);
    EXPECT_NEAR(c.feet().x, 0.f, 0.01f);
    EXPECT_LT(c.feet().z, -2.5f);
}

// A platform whose top is at y = 3 with its front face at z = 2, and a ladder against that face.
class LadderTest : public CharacterMoveTest {
protected:
    void SetUp() override {
        MakeFloor();
        MakeBox("Platform", {0.f, 1.5f, 4.f}, {6.f, 3.f, 4.f});
        auto& ladder = MakeBox("Ladder", {0.f, 1.5f, 1.95f}, {1.f, 3.f, 0.1f});
        ladder.SetLayer(chartest::kLadderLayer);
    }
    // Without ledge climbing, which would take the platform's edge before the ladder's top.
    chartest::Character MakeClimber() {
        auto c = MakeCharacter({0.f, 0.f, -1.f}, chartest::AddAllAbilities);
        c.Get<CharacterClimbQx>().SetEnabled(false);
        return c;
    }
};

TEST_F(LadderTest, WalkToTheFootClimbAndStepOffAtTheTop) {
    auto c = MakeClimber();
    auto& check = c.Get<LadderCheckQx>();
    auto& ladderMove = c.Get<CharacterMoveLadderQx>();
    StepSeconds(0.2);
    EXPECT_FALSE(check.IsClimbingLadder());
    SetMoveInput({0.f, 1.f});
    ASSERT_TRUE(StepUntil([&] { return check.IsClimbingLadder(); }, 2.0));
    EXPECT_NEAR(check.ladderNormal().z, -1.f, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return c.feet().y > 1.f; }, 2.0));  // climbing, pressed to the rungs
    EXPECT_TRUE(ladderMove.IsValid());
    EXPECT_NEAR(c.motion->fallVelocity, c.Get<CharacterClimbLadderQx>().climbSpeed, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return c.feet().z > 2.5f && c.motion->IsGrounded(); }, 4.0));
    EXPECT_NEAR(c.feet().y, 3.f, 0.1f);  // on the platform
    EXPECT_FALSE(check.IsClimbingLadder());
}

TEST_F(LadderTest, BackingDownTheLadderReturnsToTheFloor) {
    auto c = MakeClimber();
    auto& check = c.Get<LadderCheckQx>();
    SetMoveInput({0.f, 1.f});
    ASSERT_TRUE(StepUntil([&] { return c.feet().y > 1.5f; }, 3.0));
    SetMoveInput({0.f, -1.f});  // down the rungs; the probe still faces the ladder
    ASSERT_TRUE(StepUntil([&] { return c.motion->IsGrounded(); }, 3.0));
    EXPECT_NEAR(c.feet().y, 0.f, 0.25f);  // the probe counts ground a little before the capsule meets it
    EXPECT_TRUE(check.IsClimbingLadder());
    EXPECT_FALSE(c.Get<CharacterMoveLadderQx>().IsValid());  // grounded at the foot: the 3D move takes over
    StepSeconds(1.0);
    EXPECT_LT(c.feet().z, 1.f);
}

}  // namespace
