/*
 * Checks a hint whose hand travels along a path until the player really moves. The fixture builds
 * the hint, its path points and the hand, and Move raises the joystick's static event in place of
 * a real stick. A large enough move deactivates the hint and raises OnHidden, which the fixture
 * counts.
 */
#include "variant/Scripts/GUI/MovingTutorial_Qv.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using variant::MovingTutorial_Qv;

// A hand going round three points in one second, under a hint placed away from the origin.
class MovingTutorial_QvTest : public testsupport::EngineTest {
protected:
    MovingTutorial_QvTest() {
        GameObject& go = GameObject::Create("MovingTutorial");
        // Away from the origin, local and world positions differ: the second point is (10, 0)
        // locally but (110, 50) in the world. A mix-up of the two would fail the checks.
        go.transform().SetPosition({100.f, 50.f, 0.f});
        tutorial = &go.AddComponent<MovingTutorial_Qv>();
        tutorial->time = 1.f;
        for (const Vector3 at : {Vector3{0.f, 0.f, 0.f}, Vector3{10.f, 0.f, 0.f}, Vector3{10.f, 10.f, 0.f}}) {
            GameObject& point = GameObject::Create("Point");
            point.transform().SetParent(go.transform(), false);
            point.transform().SetLocalPosition(at);
            tutorial->paths.emplace_back(point.transform());
        }
        GameObject& hand = GameObject::Create("Hand");
        hand.transform().SetParent(go.transform(), false);
        // Off the path, so the hand can reach the first point only if the hint puts it there.
        hand.transform().SetLocalPosition({-50.f, -50.f, 0.f});
        tutorial->hand = hand.transform();
    }
    static void Move(Vector2 input) { foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(input); }

    MovingTutorial_Qv* tutorial = nullptr;
    int hidden = 0;
    // Declared after the counter it changes, so the counter is initialised before the handler
    // exists.
    engine::Subscription onHidden = MovingTutorial_Qv::OnHidden.Subscribe([this] { ++hidden; });
};

TEST_F(MovingTutorial_QvTest, TheHandStartsAtTheFirstPointAndLoopsThePathInItsLocalSpace) {
    StepFrame();  // placed at the first point, then one frame along
    EXPECT_NEAR(tutorial->hand->localPosition().x, 0.f, 0.5f);
    EXPECT_EQ(tutorial->hand->localPosition().y, 0.f);
    StepSeconds(1.5);  // half way into the second run
    const Vector3 at = tutorial->hand->localPosition();
    // One run covers 10 + 10 = 20 units in a second. After 1.5 seconds the hand is 10 units into
    // the second run, at the corner (10, 0); the tolerance takes in the extra frame.
    EXPECT_NEAR(at.x, 10.f, 0.5f);
    EXPECT_NEAR(at.y, 0.f, 0.5f);
}

struct InputCase {
    const char* name;
    Vector2 input;
    bool hides;
};
class MovingTutorialInput : public MovingTutorial_QvTest, public testing::WithParamInterface<InputCase> {};

TEST_P(MovingTutorialInput, OnlyAMoveAboveTheThresholdOnEitherAxisHidesIt) {
    StepFrame();
    Move(GetParam().input);
    EXPECT_EQ(tutorial->gameObject().activeSelf(), !GetParam().hides);
    EXPECT_EQ(hidden, GetParam().hides ? 1 : 0);
    // A full push hides a hint that is still up and must do nothing to one already hidden, so
    // every case ends with a count of 1.
    Move({1.f, 1.f});
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(hidden, 1) << "hidden once";
}

// 0.01 is the limit and does not hide by itself. The negative inputs show that the size of the
// move counts, not its direction.
INSTANTIATE_TEST_SUITE_P(Cases, MovingTutorialInput,
                         testing::Values(InputCase{"DriftOnBoth", {0.005f, 0.005f}, false},
                                         InputCase{"AtTheThreshold", {0.01f, -0.01f}, false},
                                         InputCase{"RightOnly", {0.02f, 0.f}, true},
                                         InputCase{"DownOnly", {0.f, -0.02f}, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
