#include "game/Player/ControllAnimatorBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "support/InputDriver.h"

namespace {

struct KeyCase {
    bool keyboard;
    float expected;
};

class ControllAnimator : public testsupport::EngineTest, public testing::WithParamInterface<KeyCase> {};

// The debug key acts only where a keyboard exists.
TEST_P(ControllAnimator, KeyOSetsMoveSpeedOne) {
    engine::Input::SetKeyboardPresent(GetParam().keyboard);
    engine::GameObject& go = engine::GameObject::Create("Body");
    auto& rig = go.AddComponent<game::CharacterAnimatorBrk_Qv>();
    go.AddComponent<game::ControllAnimatorBrk_Qv>().animator = rig;
    testsupport::InputDriver::Press(engine::KeyCode::O);
    StepFrame();
    EXPECT_FLOAT_EQ(rig.moveVect, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ControllAnimator,
                         testing::Values(KeyCase{false, 0.f}, KeyCase{true, 1.f}));

}  // namespace
