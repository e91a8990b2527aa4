// The camera pivot, the touch panel that drags it and the visual's rotator.
#include <gtest/gtest.h>

#include <vector>

#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/Camera/UITouchPanelQx.h"
#include "engine/ui/PointerEventData.h"
#include "support/InputDriver.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using testsupport::InputDriver;

namespace {

// Checks how drags and locks steer the camera pivot, how the touch panel turns finger moves into
// drags, and how the visual's rotator deals with spins and turns. Panel and pivot meet in the
// static event OnChangeInput: the panel publishes pixel deltas and the pivot turns them into a
// target angle. Neither needs a reference to the other, so the pivot tests raise the event by hand
// and the panel test listens to it directly.
class CameraTargetTest : public chartest::CharacterTest {};

TEST_F(CameraTargetTest, DragsPitchWithinLimitsAndYawFreely) {
    auto& pivot = GameObject::Create("Pivot").AddComponent<TPSCameraTargetQx>();
    UITouchPanelQx::OnChangeInput.Invoke({100.f, -1000.f});  // 0.3 degrees a pixel
    // -1000 pixels ask for 300 degrees of pitch, which is cut to 88, while 100 pixels give a yaw
    // of 30.
    EXPECT_FLOAT_EQ(pivot.targetAngle.x, 88.f);
    EXPECT_FLOAT_EQ(pivot.targetAngle.y, 30.f);
    UITouchPanelQx::OnChangeInput.Invoke({2000.f, 1000.f});
    // The second drag starts from the stored 88: 88 - 300 is -212, cut to -88. Had the uncut 300
    // been kept, the result would be 0. The yaw adds 600 to 30 and isn't wrapped at 360.
    EXPECT_FLOAT_EQ(pivot.targetAngle.x, -88.f);
    EXPECT_FLOAT_EQ(pivot.targetAngle.y, 630.f);
    pivot.UpdateRotateStrength(1.f);
    EXPECT_FLOAT_EQ(pivot.rotateStrength, 0.4f);
}

TEST_F(CameraTargetTest, LockedPivotIgnoresDragsAndTurnsToTheLockAngle) {
    auto& pivot = GameObject::Create("Pivot").AddComponent<TPSCameraTargetQx>();
    pivot.isLocked = true;
    pivot.lockAngle = {10.f, 90.f, 0.f};
    UITouchPanelQx::OnChangeInput.Invoke({100.f, 100.f});
    StepSeconds(1.0);
    EXPECT_EQ(pivot.targetAngle, pivot.lockAngle);
    EXPECT_LT(Quaternion::Angle(pivot.transform().rotation(), Quaternion::Euler(pivot.lockAngle)), 0.5f);
}

TEST_F(CameraTargetTest, PivotFollowsItsPointAfterTheFrame) {
    auto& point = GameObject::Create("Follow");
    auto& pivot = GameObject::Create("Pivot").AddComponent<TPSCameraTargetQx>();
    pivot.followPoint = point.transform();
    // Moved before the step, and the match below is exact, so the pivot must take the position
    // over without lag.
    point.transform().SetPosition({1.f, 2.f, 3.f});
    StepFrame();
    EXPECT_EQ(pivot.transform().position(), Vector3(1.f, 2.f, 3.f));
}

TEST_F(CameraTargetTest, TouchPanelSwallowsTheFirstMoveThenPublishesDeltas) {
    auto& panel = GameObject::Create("Panel").AddComponent<UITouchPanelQx>();
    std::vector<Vector2> deltas;
    auto sub = UITouchPanelQx::OnChangeInput.Subscribe([&](Vector2 d) { deltas.push_back(d); });
    // The finger id is 3 and not 0, so a panel that simply took the first id would fail.
    InputDriver::Service().TouchDown(3, {100.f, 100.f});
    StepFrame();
    PointerEventData down;
    // Lies 5 pixels from the finger's own position, and the panel must still match the event to
    // finger 3.
    down.position = {105.f, 100.f};
    panel.OnPointerDown(down);
    EXPECT_EQ(panel.touchedFingerID, 3);
    StepFrame();  // stationary: nothing
    InputDriver::Service().TouchMove(3, {110.f, 100.f});
    StepFrame();  // the first movement after touch-down
    InputDriver::Service().TouchMove(3, {115.f, 104.f});
    StepFrame();
    // The move from 100 to 110 is swallowed. The next one, from (110, 100) to (115, 104), is
    // published as (5, 4).
    EXPECT_EQ(deltas, (std::vector<Vector2>{{5.f, 4.f}}));
    PointerEventData up;
    panel.OnPointerUp(up);
    // The finger is still down here; only the panel has been released, so its moves must no longer
    // be published.
    InputDriver::Service().TouchMove(3, {150.f, 150.f});
    StepFrame();
    EXPECT_EQ(deltas.size(), 1u);
}

TEST_F(CameraTargetTest, RotateToCancelsASpinWithoutItsFinish) {
    auto& rotator = GameObject::Create("Visual").AddComponent<CharacterRotatorQx>();
    int finished = 0;
    rotator.RotateAround([&] { ++finished; });
    StepSeconds(0.3);
    const Quaternion target = Quaternion::Euler(0.f, 90.f, 0.f);
    rotator.RotateTo(target, 0.2f);
    // Runs well past the 0.2 second turn, giving a spin that was not really cancelled time to show
    // itself.
    StepSeconds(1.5);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(rotator.isDoingTween);
    EXPECT_LT(Quaternion::Angle(rotator.transform().rotation(), target), 0.5f);
}

TEST_F(CameraTargetTest, SpinFinishesAndTheTurnTowardTheOldTargetResumes) {
    auto& rotator = GameObject::Create("Visual").AddComponent<CharacterRotatorQx>();
    // Set before the spin, so the rotator has a turn to go back to once the spin is over.
    rotator.SetTargetRotation(Quaternion::Euler(0.f, -90.f, 0.f));
    int finished = 0;
    rotator.RotateAround([&] {
        ++finished;
        EXPECT_TRUE(rotator.isDoingTween);  // cleared only after the finish ran
    });
    // Has to cover the spin and the turn that follows it, as the last check wants the target
    // reached.
    StepSeconds(2.0);
    EXPECT_EQ(finished, 1);
    EXPECT_LT(Quaternion::Angle(rotator.transform().rotation(), rotator.targetRotation), 0.5f);
}

}  // namespace
