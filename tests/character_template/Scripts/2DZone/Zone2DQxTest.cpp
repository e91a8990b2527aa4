// 2D zones and the moving-platform volume, reached through the character's trigger dispatcher.
#include <gtest/gtest.h>

#include "character_template/Scripts/2DZone/EnterZone2DTriggerQx.h"
#include "character_template/Scripts/2DZone/ExitZone2DTriggerQx.h"
#include "character_template/Scripts/2DZone/LockView2D.h"
#include "character_template/Scripts/2DZone/MovingZonePQx.h"
#include "character_template/Scripts/2DZone/Zone2DQx.h"
#include "character_template/Scripts/Camera/UITouchPanelQx.h"
#include "engine/tween/Tweens.h"
#include "tests/character_template/CharacterTestSupport.h"

using namespace engine;
using namespace SimpleCharacter;
using chartest::MakeBox;
using chartest::MakeCharacter;
using chartest::MakeFloor;
using chartest::SetMoveInput;

namespace {

// Checks that a zone's trigger volume pins a character with 2D movement to a turned plane, that
// leaving it or reaching an exit volume ends this, and that a moving platform carries its rider by
// parenting. The tests place volumes and character first and then step frames, because the changes
// come from trigger contacts noticed during a step. MakeZone hands back the zone only, while its
// volume is a separate object that refers to it.
class Zone2DTest : public chartest::CharacterTest {
protected:
    // A plane at z = 5 turned 30 degrees about y, inside a volume 20 wide and 10 deep; the view looks along
    // -x.
    Zone2DQx& MakeZone() {
        auto& zone = GameObject::Create("Zone").AddComponent<Zone2DQx>();
        zone.transform().SetPosition({0.f, 0.f, 5.f});
        zone.transform().SetEulerAngles({0.f, 30.f, 0.f});
        auto& look = GameObject::Create("Look");
        look.transform().SetEulerAngles({10.f, -90.f, 0.f});
        zone.lookDir = look.transform();
        // The volume is not turned with the plane: it covers x from -10 to 10 and z from 0 to 10,
        // so the starts at z = 5 and z = 6 lie inside.
        auto& volume = MakeBox("ZoneVolume", {0.f, 1.f, 5.f}, {20.f, 2.f, 10.f}, true);
        volume.AddComponent<EnterZone2DTriggerQx>().zone = zone;
        return zone;
    }
};

TEST_F(Zone2DTest, PinsTheMotionToThePlaneAndLocksTheView) {
    MakeFloor();
    auto& zone = MakeZone();
    auto c = MakeCharacter({0.f, 0.f, 6.f}, chartest::AddAllAbilities);
    auto& pivot = GameObject::Create("Pivot").AddComponent<TPSCameraTargetQx>();
    auto& lock = c.object->AddComponent<LockView2D>();
    lock.move2DAbility = c.Get<CharacterMove2DQx>();
    lock.cameraTarget = pivot;
    SetMoveInput({1.f, 1.f});  // the stick's forward axis means nothing in 2D
    StepSeconds(0.8);
    ASSERT_TRUE(c.Get<CharacterMove2DQx>().IsValid());
    // In the zone's own space the plane is z = 0 and x runs along it. The start is 1 unit from the
    // zone's origin in world z, which is about (-0.5, 0.87) in local x and z, so both checks need
    // real movement.
    const Vector3 local = zone.transform().InverseTransformPoint(c.feet());
    EXPECT_NEAR(local.z, 0.f, 0.05f);  // on the plane
    EXPECT_LT(local.x, -2.f);          // moved along it
    EXPECT_TRUE(pivot.isLocked);
    EXPECT_LT(Vector3::Distance(pivot.lockAngle, zone.lookDir->eulerAngles()), 1e-3f);
    // On a free pivot this drag would change the yaw; a locked one must keep its target at the
    // lock angle.
    UITouchPanelQx::OnChangeInput.Invoke({50.f, 0.f});
    EXPECT_EQ(pivot.targetAngle, pivot.lockAngle);
}

TEST_F(Zone2DTest, LeavingOrAnExitVolumeEndsTheZoneAndFreesTheCamera) {
    MakeFloor();
    auto& zone = MakeZone();
    // Covers x from 29 to 31, far beyond the zone's edge at 10, so it isn't touched until the last
    // move.
    auto& exit = MakeBox("ExitVolume", {30.f, 1.f, 0.f}, {2.f, 2.f, 2.f}, true);
    exit.AddComponent<ExitZone2DTriggerQx>();
    auto c = MakeCharacter({0.f, 0.f, 5.f}, chartest::AddAllAbilities);
    auto& move2D = c.Get<CharacterMove2DQx>();
    StepFrames(2);
    ASSERT_TRUE(move2D.IsValid());
    // z = -8 lies outside the volume's range of 0 to 10, and a single step must be enough for the
    // exit to be noticed.
    c.motion->SetPosition({0.f, 0.f, -8.f}, Quaternion::identity);
    StepFrame();
    EXPECT_FALSE(move2D.IsValid());
    EXPECT_EQ(move2D.plane2D.get(), &zone.transform());  // kept until the next entry

    c.motion->SetPosition({0.f, 0.f, 5.f}, Quaternion::identity);
    StepFrame();
    ASSERT_TRUE(move2D.IsValid());
    move2D.EnterZone2D(zone.transform(), {});  // an exit volume inside the zone still ends it
    c.motion->SetPosition({30.f, 0.f, 0.f}, Quaternion::identity);
    StepFrame();
    EXPECT_FALSE(move2D.IsValid());
}

TEST_F(Zone2DTest, CharacterWithout2DMovementIsUnaffected) {
    MakeFloor();
    MakeZone();
    auto c = MakeCharacter({0.f, 0.f, 6.f}, [](GameObject& go) { go.AddComponent<CharacterMove3DQx>(); });
    SetMoveInput({0.f, 1.f});
    StepSeconds(0.5);
    // The start at z = 6 is inside the volume and z = 7 still is, so the character walks freely
    // there. Pinned to the plane, it would have been pulled back toward z = 5.
    EXPECT_GT(c.feet().z, 7.f);
}

class MovingZoneTest : public chartest::CharacterTest {};

TEST_F(MovingZoneTest, RidesAlongAndReturnsToItsRootOnLeaving) {
    MakeFloor();
    auto& platform = MakeBox("Platform", {0.f, 0.25f, 0.f}, {3.f, 0.5f, 3.f});
    // Rests on the platform's top: the box covers y from 0.5 to 2, so a character standing at 0.5
    // touches it.
    auto& volume = MakeBox("RideVolume", {0.f, 1.25f, 0.f}, {3.f, 1.5f, 3.f}, true);
    // The rider is later parented to this volume, so the volume must itself hang from the platform
    // for the movement to reach the rider.
    volume.transform().SetParent(platform.transform());
    volume.AddComponent<MovingZonePQx>();
    auto c = MakeCharacter({0.f, 0.5f, 0.f}, chartest::AddAllAbilities);
    StepSeconds(0.2);
    ASSERT_EQ(c.object->transform().parent(), &volume.transform());
    // Moves 6 units in 2 seconds, and the wait below adds 0.2 so that the platform has stopped
    // when the rider's position is read.
    Tweens::Move(platform.transform(), {6.f, 0.25f, 0.f}, 2.f).SetEase(Ease::Linear);
    StepSeconds(2.2);
    EXPECT_NEAR(c.feet().x, 6.f, 0.1f);
    EXPECT_NEAR(c.feet().y, 0.5f, 0.1f);
    EXPECT_TRUE(c.motion->IsGrounded());
    SetMoveInput({0.f, 1.f});
    // The platform and its volume end at z = 1.5, so at 3 the character has left both. It had no
    // parent at the start, hence the null below.
    ASSERT_TRUE(StepUntil([&] { return c.feet().z > 3.f; }, 2.0));
    EXPECT_EQ(c.object->transform().parent(), nullptr);
}

}  // namespace
