// Glide, fly and environment force: the gravity-group abilities beside the jump.
#include <gtest/gtest.h>

#include "character_template/Scripts/CharacterAbility/CharacterFlyQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterForceQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterGlideQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceDirectionAreaQx.h"
#include "character_template/Scripts/EnvironmentForce/ForceGroundQx.h"
#include "engine/input/Input.h"
#include "support/InputDriver.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;
using testsupport::InputDriver;

namespace {

// Checks the abilities that change how a character falls or drifts: gliding caps the fall, flying
// turns gravity off, and areas or grounds add a push. The tests give the character the full set of
// abilities, press keys or set fields, step frames and then read the result. The abilities work
// through state on the controller, such as fallVelocity, disableGravity and envForce, so these
// fields show both that an effect began and that it was taken back.
class GravityAbilitiesTest : public chartest::CharacterTest {};

TEST_F(GravityAbilitiesTest, GlideCapsTheFallOnlyWhileFallingFastAndForItsTime) {
    // High up and with no floor, so the whole test is one airborne phase and the glide time isn't
    // reset by a landing.
    auto c = MakeCharacter({0.f, 200.f, 0.f}, chartest::AddAllAbilities);
    auto& glide = c.Get<CharacterGlideQx>();
    StepFrame();
    c.motion->Jump(8.f);
    // Held down until the end of the test, so the glide can't end because the key was let go.
    InputDriver::Press(KeyCode::Space);
    StepFrames(3);
    EXPECT_FALSE(glide.IsGliding());  // rising: nothing to cap
    ASSERT_TRUE(StepUntil([&] { return glide.IsGliding(); }, 2.0));
    StepFrames(10);
    // Ten frames into the glide the fall speed sits exactly on the cap.
    EXPECT_FLOAT_EQ(c.motion->Velocity().y, glide.glideGravity);
    EXPECT_LT(glide.GlidingFill(), 1.f);
    StepSeconds(2.5);
    EXPECT_FALSE(glide.IsGliding());  // its time is used up in this airborne phase
    // With the glide over the cap is gone, so the fall is faster again, that is, more negative.
    EXPECT_LT(c.motion->fallVelocity, glide.glideGravity);
}

TEST_F(GravityAbilitiesTest, GlideStaysSetAfterLandingUntilTheNextAirborneFrame) {
    MakeFloor();
    auto c =
        MakeCharacter({0.f, 2.5f, 0.f}, chartest::AddAllAbilities);  // lands before the glide time runs out
    auto& glide = c.Get<CharacterGlideQx>();
    // Pressed in mid-air and held through the landing, so the glide is still running when the
    // ground is reached.
    InputDriver::Press(KeyCode::Space);
    ASSERT_TRUE(StepUntil([&] { return glide.IsGliding(); }, 2.0));
    ASSERT_TRUE(StepUntil([&] { return c.motion->IsGrounded(); }, 4.0));
    InputDriver::Release(KeyCode::Space);
    StepFrames(5);
    EXPECT_TRUE(glide.IsGliding());  // grounded frames only reset its time
    EXPECT_FLOAT_EQ(glide.timeGlide, 0.f);
    // The key is up by now, so the first airborne frame works the glide out anew and clears it.
    c.motion->Jump(6.f);
    StepFrame();
    EXPECT_FALSE(glide.IsGliding());
}

struct FlyKeysCase {
    bool keyboard;
    bool flies;
};
class FlyDebugKeys : public GravityAbilitiesTest, public testing::WithParamInterface<FlyKeysCase> {};

TEST_P(FlyDebugKeys, StartOnlyWhereAKeyboardIsPresent) {
    Input::SetKeyboardPresent(GetParam().keyboard);
    // On in both rows, which leaves the keyboard as the only difference between them.
    Input::SetDebugShortcuts(true);
    auto c = MakeCharacter({0.f, 20.f, 0.f}, chartest::AddAllAbilities);
    auto& fly = c.Get<CharacterFlyQx>();
    // V and 1 go down before the same step, so the shortcut is seen as one combination.
    InputDriver::Press(KeyCode::V);
    InputDriver::Press(KeyCode::Alpha1);
    StepFrame();
    InputDriver::Release(KeyCode::Alpha1);
    InputDriver::Release(KeyCode::V);
    StepFrames(3);
    EXPECT_EQ(fly.IsFlying, GetParam().flies);
    EXPECT_EQ(c.motion->disableGravity, GetParam().flies);
    // The setting is static, so it is put back to keep a keyboard from carrying over into later
    // tests.
    Input::SetKeyboardPresent(false);
}
INSTANTIATE_TEST_SUITE_P(Cases, FlyDebugKeys,
                         testing::Values(FlyKeysCase{false, false}, FlyKeysCase{true, true}));

TEST_F(GravityAbilitiesTest, FlyingRisesOnUpAndHoversWithout) {
    auto c = MakeCharacter({0.f, 20.f, 0.f}, chartest::AddAllAbilities);
    auto& fly = c.Get<CharacterFlyQx>();
    // Set directly, which starts the flight without the debug keys.
    fly.IsFlying = true;
    StepFrames(2);
    InputDriver::Press(KeyCode::R);  // "Up"
    StepSeconds(1.0);
    EXPECT_GT(c.feet().y, 22.f);
    // After a second on the key the climbing speed must have built up to its full value.
    EXPECT_NEAR(fly.flyVelocity, fly.velocity, 0.1f);
    InputDriver::Release(KeyCode::R);
    // The climb needs time to die down after the key is released; only then is the height taken as
    // the hover level.
    StepSeconds(1.5);
    const float hover = c.feet().y;
    StepSeconds(0.5);
    EXPECT_NEAR(c.feet().y, hover, 0.05f);
    EXPECT_TRUE(c.motion->IsGrounded());  // gravity off counts as grounded, with no standing collider
    EXPECT_EQ(c.motion->StandingGroundCollider(), nullptr);
}

TEST_F(GravityAbilitiesTest, ForceAreaPushesWhileTouchedAndAntiGravityHoldsTheFall) {
    MakeFloor();
    auto& area = MakeBox("Wind", {0.f, 1.f, 0.f}, {4.f, 2.f, 4.f}, true);
    auto& wind = area.AddComponent<ForceDirectionAreaQx>();
    wind.force = 3.f;
    auto& director = GameObject::Create("Director");
    director.transform().SetEulerAngles({0.f, 90.f, 0.f});  // toward +x
    wind.director = director.transform();
    auto c = MakeCharacter({0.f, 0.f, 0.f}, chartest::AddAllAbilities);
    StepSeconds(0.5);
    EXPECT_NEAR(c.motion->envForce.x, 3.f, 1e-4f);
    // Half a second at a push of 3 is about 1.5 units, so the limit of 1 leaves room for the
    // start-up.
    EXPECT_GT(c.feet().x, 1.f);
    ASSERT_TRUE(StepUntil([&] { return c.motion->envForce == Vector3::zero; }, 3.0));  // blown out of it
    // The area ends at x = 2, so the force must have lasted until the character's feet were past
    // that edge.
    EXPECT_GT(c.feet().x, 2.f);

    wind.disableGravity = true;
    wind.force = 0.f;
    // Back inside the area, which reaches from y = 0 to 2, but 1 unit above the floor, so any fall
    // would show.
    c.motion->SetPosition({0.f, 1.f, 0.f}, Quaternion::identity);
    StepFrames(30);
    EXPECT_NEAR(c.feet().y, 1.f, 0.05f);  // held: the fall stays 0 inside
    EXPECT_FLOAT_EQ(c.motion->fallVelocity, 0.f);
}

TEST_F(GravityAbilitiesTest, ForceGroundPushesOnlyWhileNearIt) {
    // The top is at y = 0 and reaches 20 units each way, so the push can't carry the character off
    // it during the test.
    auto& pad = MakeBox("Conveyor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    auto& ground = pad.AddComponent<ForceGroundQx>();
    ground.force = 2.f;
    ground.director = pad.transform();  // along +z
    auto c = MakeCharacter({0.f, 0.f, 0.f}, chartest::AddAllAbilities);
    c.motion->groundCast.Distance = 3.f;  // a long probe still sees the pad from high up
    StepSeconds(1.0);
    EXPECT_NEAR(c.motion->envForce.z, 2.f, 1e-4f);
    // A push of 2 for one second is about 2 units, and 1.5 allows for the start-up.
    EXPECT_GT(c.feet().z, 1.5f);
    c.motion->Jump(10.f);
    StepFrames(10);
    // The long probe still reports the pad during the jump, so it is the distance of 0.3 or more
    // that ends the push and not a lost contact.
    EXPECT_EQ(c.motion->StandingGroundCollider(), pad.GetComponent<BoxCollider>());
    EXPECT_GE(c.motion->groundDistance, 0.3f);
    EXPECT_EQ(c.motion->envForce, Vector3::zero);
}

}  // namespace
