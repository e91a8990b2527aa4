// The demo character: its animator driver, its visual's turning, and the template's sample scene.
#include <gtest/gtest.h>

#include "character_template/Demo/Scripts/Player/DemoAnimatorControllerQx.h"
#include "character_template/Demo/Scripts/Player/DemoCharacterAnimatorQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/Ground/Spring.h"
#include "content/Content.h"
#include "content/Scenes/CharacterTemplateDemo.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using namespace SimpleCharacter::Demo;
using chartest::MakeFloor;

namespace {

// Drives the demo character frame by frame and checks which triggers and integers its animator
// holds afterwards. Build makes the character and caches the components the tests read, so it has
// to run before Triggered or ClearTriggers, which follow pointers that start as null. The tests
// with exact expectations clear the triggers first, then cause one event, so that a trigger left
// over from settling on the floor can't pass for a new one. The scene test takes another path: it
// registers the content, loads the scene and finds its character by name.
class DemoCharacterTest : public chartest::CharacterTest {
protected:
    // The animator and its wrapper sit on the child named Graphic, while the motion controller
    // sits on the root, so the two are fetched from different objects.
    void Build(Vector3 feet = {}) {
        character = &content::BuildTemplateDemoCharacter(feet);
        graphic = &character->transform().Find("Graphic")->gameObject();
        animator = graphic->GetComponent<Animator>();
        wrapper = graphic->GetComponent<DemoCharacterAnimatorQx>();
        motion = character->GetComponent<SimpleCharacterControllerQx>();
    }
    bool Triggered(const char* name) const { return animator->IsTriggerSet(Animator::StringToHash(name)); }
    void ClearTriggers() { wrapper->ResetAllTrigger(); }

    GameObject* character = nullptr;
    GameObject* graphic = nullptr;
    Animator* animator = nullptr;
    DemoCharacterAnimatorQx* wrapper = nullptr;
    SimpleCharacterControllerQx* motion = nullptr;
};

// impact is a signed vertical speed, negative when falling. type is compared only if plays is
// true, so in the -5.9 row it is just a filler.
struct LandingCase {
    float impact;
    bool plays;
    LandingType type;
};
class DemoLanding : public DemoCharacterTest, public testing::WithParamInterface<LandingCase> {};

// The driver's thresholds: hard at -15 or below, normal at -6 or below.
TEST_P(DemoLanding, KindFollowsTheImpact) {
    MakeFloor();
    Build();
    StepFrames(2);
    // -1 serves as a marker: if no landing plays, it must still be there afterwards, which shows
    // that the driver left the integer alone.
    animator->SetInteger("LandingType", -1);
    ClearTriggers();
    // Raising the event by hand gives the driver an exact impact, which a simulated fall could
    // only come near.
    motion->OnEnterGround.Invoke(RaycastHit{}, GetParam().impact);
    EXPECT_EQ(Triggered("Landing"), GetParam().plays);
    EXPECT_EQ(animator->GetInteger("LandingType"), GetParam().plays ? static_cast<int>(GetParam().type) : -1);
}
// The rows pin both limits as inclusive: -15 is already Hard, -6 is still Normal, and -5.9 plays
// nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DemoLanding,
                         testing::Values(LandingCase{-20.f, true, LandingType::Hard},
                                         LandingCase{-15.f, true, LandingType::Hard},
                                         LandingCase{-10.f, true, LandingType::Normal},
                                         LandingCase{-6.f, true, LandingType::Normal},
                                         LandingCase{-5.9f, false, LandingType::Normal}));

TEST_F(DemoCharacterTest, ADropFromHighLandsHardAndReturnsToLocomotion) {
    MakeFloor();
    Build({0.f, 12.f, 0.f});
    StepFrame();
    EXPECT_EQ(wrapper->CurrentState(), DemoAnimationState::Falling);
    // Stops on the first grounded frame, so the trigger is read right after the touch-down. For a
    // Hard landing the 12 unit drop must reach -15: speed squared is 2 * gravity * 12, so gravity
    // has to be at least about 9.4.
    ASSERT_TRUE(StepUntil([&] { return motion->IsGrounded(); }, 3.0));
    EXPECT_TRUE(Triggered("Landing"));
    EXPECT_EQ(animator->GetInteger("LandingType"), static_cast<int>(LandingType::Hard));
    EXPECT_EQ(wrapper->CurrentState(), DemoAnimationState::Locomotion);
    EXPECT_EQ(animator->GetInteger("State"), static_cast<int>(DemoAnimationState::Locomotion));
}

TEST_F(DemoCharacterTest, WhileDoingAnActionJumpsAndLandingsLeaveTheAnimatorAlone) {
    MakeFloor();
    Build();
    StepFrames(2);
    wrapper->SetDoingAction(true);
    ClearTriggers();
    wrapper->Jump();
    wrapper->Landing(LandingType::Hard);
    EXPECT_FALSE(Triggered("Jump"));
    EXPECT_FALSE(Triggered("Landing"));
    EXPECT_EQ(wrapper->CurrentState(), DemoAnimationState::Locomotion);
    // The state switch goes through even during an action: the State integer is written and only
    // the ChangeState trigger is held back.
    wrapper->SwitchState(DemoAnimationState::Dead);
    EXPECT_EQ(animator->GetInteger("State"), static_cast<int>(DemoAnimationState::Dead));
    EXPECT_FALSE(Triggered("ChangeState"));
}

TEST_F(DemoCharacterTest, JumpPlaysTheJumpAndTheVisualTurnsToTheMove) {
    MakeFloor();
    Build();
    // Time to settle on the floor, so that the jump starts from a standing character.
    StepSeconds(0.3);
    ClearTriggers();
    // No frame is stepped between this call and the two checks, so the jump has to reach the
    // animator wrapper within the call itself.
    character->GetComponent<CharacterJumpQx>()->Jump();
    EXPECT_TRUE(Triggered("Jump"));
    EXPECT_EQ(wrapper->CurrentState(), DemoAnimationState::Falling);
    chartest::SetMoveInput({1.f, 0.f});
    StepSeconds(1.5);
    // A forward x near 1 means that the visual has turned fully to the right. The stick points
    // sideways, yet MoveY is the value expected near 1.
    EXPECT_NEAR(graphic->transform().forward().x, 1.f, 0.02f);
    EXPECT_GT(animator->GetFloat("MoveY"), 0.9f);
}

class TemplateDemoScene : public DemoCharacterTest {
protected:
    TemplateDemoScene() { content::RegisterAll(); }
};

TEST_F(TemplateDemoScene, LoadsWithTheCharacterStandingAndItsSpringBouncing) {
    SceneManager::LoadScene(content::kCharacterTemplateDemoScene);
    StepFrames(2);
    GameObject* found = GameObject::Find("DemoCharacter");
    // Stops the test here if the scene has no such object, as the next line would follow a null
    // pointer.
    ASSERT_NE(found, nullptr);
    // Only motion is filled in this test; the other cached pointers stay null, so Triggered and
    // ClearTriggers can't be used here.
    motion = found->GetComponent<SimpleCharacterControllerQx>();
    StepSeconds(0.5);
    EXPECT_TRUE(motion->IsGrounded());
    EXPECT_NEAR(found->transform().position().y, 0.f, 0.1f);
    ASSERT_NE(GameObject::Find("SpringPad"), nullptr);
    EXPECT_NE(GameObject::Find("SpringPad")->GetComponent<Spring>(), nullptr);
    chartest::SetMoveInput({0.f, -1.f});  // walks onto the spring pad behind the start
    // The character stood within 0.1 of height 0 before, so passing 2 takes a throw from the pad
    // and not a mere step up onto it.
    EXPECT_TRUE(StepUntil([&] { return found->transform().position().y > 2.f; }, 3.0));
}

}  // namespace
