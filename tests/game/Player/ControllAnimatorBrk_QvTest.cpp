/*
 * Presses the O key and steps one frame, then checks the move speed held by the character
 * animator, over three combinations of keyboard and debug setting. Both settings are made before
 * the objects are created and the key is pressed.
 */
#include "game/Player/ControllAnimatorBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/InputDriver.h"

namespace {

struct KeyCase {
    bool keyboard;
    bool debugShortcuts;
    float expected;
};

class ControllAnimator : public testsupport::EngineTest, public testing::WithParamInterface<KeyCase> {};

// The debug key acts only where a keyboard exists and debug shortcuts are on.
TEST_P(ControllAnimator, KeyOSetsMoveSpeedOne) {
    engine::Input::SetKeyboardPresent(GetParam().keyboard);
    engine::Input::SetDebugShortcuts(GetParam().debugShortcuts);
    engine::GameObject& go = engine::GameObject::Create("Body");
    auto& rig = go.AddComponent<game::CharacterAnimatorBrk_Qv>();
    go.AddComponent<game::ControllAnimatorBrk_Qv>().animator = rig;
    testsupport::InputDriver::Press(engine::KeyCode::O);
    StepFrame();
    EXPECT_FLOAT_EQ(rig.moveVect, GetParam().expected);
}

// An expected 0 means the key was ignored and moveVect kept its starting value.
INSTANTIATE_TEST_SUITE_P(Keyboard, ControllAnimator,
                         testing::Values(KeyCase{false, true, 0.f}, KeyCase{true, false, 0.f},
                                         KeyCase{true, true, 1.f}));

}  // namespace
