/*
 * Drives CharacterJumpQx through whole engine frames, by key presses and by direct calls to Jump
 * and SuperJump, and checks how many jumps start, what the counter holds and which way the
 * character moves afterwards. MakeJumper builds the character and subscribes to its start event,
 * which feeds the count the tests compare. It has to run before TapJump or a use of the jump
 * pointer, which is null until then.
 */
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"

#include <gtest/gtest.h>

#include "support/InputDriver.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;
using testsupport::InputDriver;

namespace {

class CharacterJumpQxTest : public chartest::CharacterTest {
protected:
    // One press of "Jump", seen by the next frame, then released.
    void TapJump() {
        // The press spans one whole frame and the release gets a frame of its own, so two taps in
        // a row stay two separate presses. A tap therefore costs two frames of movement.
        InputDriver::Press(KeyCode::Space);
        StepFrame();
        InputDriver::Release(KeyCode::Space);
        StepFrame();
    }
    // A second call in the same test points jump at the new character, restarts the count at 0 and
    // replaces the old subscription; the touch-down test relies on this for its second drop.
    chartest::Character MakeJumper(Vector3 feet, int maxJumps) {
        auto c = MakeCharacter(feet, chartest::AddAllAbilities);
        jump = &c.Get<CharacterJumpQx>();
        jump->SetMaxJump(maxJumps);
        jumps = 0;
        sub = jump->OnStartJump.Subscribe([this] { ++jumps; });
        return c;
    }
    CharacterJumpQx* jump = nullptr;
    int jumps = 0;
    Subscription sub;
};

TEST_F(CharacterJumpQxTest, DoubleJumpThenNoMoreUntilGrounded) {
    MakeFloor();
    auto c = MakeJumper({0.f, 0.f, 0.f}, 2);
    StepSeconds(0.3);
    TapJump();
    EXPECT_EQ(jumps, 1);
    StepFrames(5);
    TapJump();
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(jump->jumpCountVar.Value(), 2);
    StepFrames(5);
    // Sampled right before the refused tap: gravity keeps pulling during its two frames, so the
    // later value has to be lower. Upward speed is positive here.
    const float fall = c.motion->fallVelocity;
    TapJump();
    EXPECT_EQ(jumps, 2);
    EXPECT_LT(c.motion->fallVelocity, fall);  // no third lift
    ASSERT_TRUE(StepUntil([&] { return c.motion->IsGrounded(); }, 3.0));
    StepFrame();
    EXPECT_EQ(jump->jumpCountVar.Value(), 0);
    TapJump();
    EXPECT_EQ(jumps, 3);
}

TEST_F(CharacterJumpQxTest, WalkingOffAnEdgeKeepsTheJumpForTheAir) {
    MakeFloor();
    MakeBox("Block", {0.f, 0.5f, 0.f}, {2.f, 1.f, 2.f});  // top at y = 1, edge at x = 1
    auto c = MakeJumper({0.f, 1.f, 0.f}, 1);
    StepSeconds(0.3);
    chartest::SetMoveInput({1.f, 0.f});
    // The feet start at y = 1, so below 0.8 the character has left the block without jumping.
    ASSERT_TRUE(StepUntil([&] { return c.feet().y < 0.8f; }, 2.0));
    EXPECT_EQ(jump->jumpCountVar.Value(), 0);
    TapJump();
    EXPECT_EQ(jumps, 1);
    EXPECT_GT(c.motion->fallVelocity, 0.f);
    StepFrames(3);
    TapJump();
    EXPECT_EQ(jumps, 1);  // the one jump is spent
}

TEST_F(CharacterJumpQxTest, PressInTheFrameOfTouchDownJumpsFromAResetCounter) {
    MakeFloor();
    // The same drop twice: the first finds the touch-down frame, the second presses in exactly that one.
    const auto drop = [&](int pressAtFrame) {
        auto c = MakeJumper({0.f, 3.f, 0.f}, 1);
        StepFrame();
        jump->Jump();  // the one jump, spent in the air
        for (int frame = 1; frame < 200; ++frame) {
            // Pressed before the step, so this very frame sees the key. With -1 no frame matches
            // and the loop ends at the first grounded one.
            if (frame == pressAtFrame) InputDriver::Press(KeyCode::Space);
            StepFrame();
            if (c.motion->IsGrounded() || frame == pressAtFrame) {
                InputDriver::Release(KeyCode::Space);
                Destroy(*c.object);
                StepFrame();
                return frame;
            }
        }
        return -1;
    };
    const int touchDown = drop(-1);
    ASSERT_GT(touchDown, 0);
    EXPECT_EQ(jumps, 1);
    // The count restarts at 0, the air jump makes it 1 and the press makes it 2, which a maximum
    // of 1 allows only after a reset in that frame.
    drop(touchDown);
    EXPECT_EQ(jumps, 2);
}

TEST_F(CharacterJumpQxTest, SuperJumpPassesTheMaximumAndCountsReachIndicators) {
    MakeJumper({0.f, 50.f, 0.f}, 1);
    int lastCount = -1;
    int lastMax = -1;
    auto counter = CharacterJumpQx::OnUpdateJumpCount.Subscribe([&](int n, int max) {
        lastCount = n;
        lastMax = max;
    });
    StepFrames(2);
    jump->Jump();
    jump->Jump();
    EXPECT_EQ(jumps, 1);
    // The first Jump uses up the maximum of 1 and the second is refused; this one still starts and
    // is reported as count 2 of 1.
    jump->SuperJump();
    EXPECT_EQ(jumps, 2);
    EXPECT_EQ(lastCount, 2);
    EXPECT_EQ(lastMax, 1);
}

TEST_F(CharacterJumpQxTest, NoJumpWithGravityOffOrControllerOff) {
    auto c = MakeJumper({0.f, 50.f, 0.f}, 3);
    StepFrame();
    c.motion->Deactive();
    jump->Jump();
    EXPECT_EQ(jumps, 0);
    c.motion->Active();
    c.Get<CharacterFlyQx>().IsFlying = true;
    StepFrame();
    jump->Jump();
    EXPECT_EQ(jumps, 0);
}

}  // namespace
