/*
 * Checks when a jump at an obstacle becomes a climb: a wall with a flat top in reach is climbed,
 * while a steep top, a hold on one side or a low ceiling is refused. Obstacles are placed before
 * Build, which makes the character, subscribes counters to the climb's events and walks it
 * forward. A jump then gives the climb its chance, because walking on the ground must not start
 * one.
 */
#include "character_template/Scripts/CharacterAbility/CharacterClimbQx.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/InputDriver.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;
using testsupport::InputDriver;

namespace {

// The character stands at the origin facing +z; obstacles stand with their face at z = 1.5.
class CharacterClimbQxTest : public chartest::CharacterTest {
protected:
    void Build() {
        character = MakeCharacter({0.f, 0.f, 0.f}, chartest::AddAllAbilities);
        climb = &character.Get<CharacterClimbQx>();
        starts = climb->OnStartClimb.Subscribe([this] { ++started; });
        finishes = climb->OnFinishClimb.Subscribe([this] { ++finished; });
        StepSeconds(0.3);
        // The stick stays forward after Build returns, so a later jump presses against the
        // obstacle until a test lets go of it.
        chartest::SetMoveInput({0.f, 1.f});
        StepSeconds(1.0);  // walk up to the obstacle
    }
    void JumpAndWait() {
        InputDriver::Press(KeyCode::Space);
        StepFrame();
        InputDriver::Release(KeyCode::Space);
        // Long enough for the jump to rise, meet the obstacle and come down again before the
        // counters are read.
        StepSeconds(2.0);
    }
    chartest::Character character;
    CharacterClimbQx* climb = nullptr;
    int started = 0;
    int finished = 0;
    Subscription starts;
    Subscription finishes;
};

TEST_F(CharacterClimbQxTest, JumpingAtAWallClimbsOntoItWalkingDoesNot) {
    MakeFloor();
    MakeBox("Wall", {0.f, 0.9f, 2.f}, {4.f, 1.8f, 1.f});  // top at y = 1.8
    Build();
    EXPECT_EQ(started, 0);  // grounded: no climb
    // The wall's face is at 1.5, and the character's own width keeps its centre well short of it.
    EXPECT_LT(character.feet().z, 1.f);
    InputDriver::Press(KeyCode::Space);
    StepFrame();
    InputDriver::Release(KeyCode::Space);
    // Stops as soon as the climb begins, so that the climbing point and the switched-off
    // controller are read while it is under way.
    ASSERT_TRUE(StepUntil([&] { return climb->IsClimbing(); }, 1.0));
    // The controller is off during a climb, so gravity and walking can't work against it; the
    // finish has to switch it on again.
    EXPECT_FALSE(character.motion->IsActivated());
    EXPECT_NEAR(climb->climbingPoint.y, 1.8f, 0.02f);
    EXPECT_NEAR(climb->climbingPoint.z, 1.5f + 0.3f, 0.1f);  // just past the edge, moved onto the top
    ASSERT_TRUE(StepUntil([&] { return !climb->IsClimbing(); }, 2.0));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(character.motion->IsActivated());
    // The top is only 1 unit deep, from z = 1.5 to 2.5, so with the stick still forward the
    // character could walk off it before its height is read.
    chartest::SetMoveInput({0.f, 0.f});
    StepSeconds(0.5);
    EXPECT_NEAR(character.feet().y, 1.8f, 0.1f);
    EXPECT_TRUE(character.motion->IsGrounded());
}

struct LedgeCase {
    const char* name;
    // Called once the floor exists and before the character does, so the obstacle is in place for
    // the walk.
    std::function<void()> build;
};
class UnclimbableLedge : public CharacterClimbQxTest, public testing::WithParamInterface<LedgeCase> {};

TEST_P(UnclimbableLedge, IsNotClimbed) {
    MakeFloor();
    GetParam().build();
    Build();
    JumpAndWait();
    EXPECT_EQ(started, 0);
    // Being back near the floor shows that the character didn't get onto the obstacle in some
    // other way.
    EXPECT_LT(character.feet().y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnclimbableLedge,
    testing::Values(LedgeCase{"SteepTop",
                              [] {
                                  // A ridge whose faces slope 45 degrees.
                                  auto& ridge = MakeBox("Ridge", {0.f, 1.f, 2.2f}, {4.f, 1.f, 1.f});
                                  // Turned by 45 degrees, the box has an edge on top at about y =
                                  // 1.71. That is no higher than the wall that can be climbed, so
                                  // the slope and not the height must be the reason for the
                                  // refusal.
                                  ridge.transform().SetEulerAngles({45.f, 0.f, 0.f});
                              }},
                    LedgeCase{"OneHandOnAPole",
                              [] {
                                  // Covers x from 0.3 to 0.5, so it meets the character on one
                                  // side only. Its top at 1.8 and its face at 1.5 match the wall
                                  // that can be climbed.
                                  MakeBox("Pole", {0.4f, 0.9f, 1.6f}, {0.2f, 1.8f, 0.2f});
                              }},
                    LedgeCase{
                        "LowCeiling",
                        [] {
                            MakeBox("Wall", {0.f, 0.9f, 2.f}, {4.f, 1.8f, 1.f});
                            // Its underside is at 3.1, just 1.3 above the wall's top at 1.8, which
                            // leaves too little room to stand.
                            MakeBox("Ceiling", {0.f, 4.05f, 2.5f}, {4.f, 1.9f, 2.f});  // its top out of reach
                        }}),
    [](const testing::TestParamInfo<LedgeCase>& p) { return std::string(p.param.name); });

}  // namespace
