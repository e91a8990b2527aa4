/*
 * Checks how a pivot turns drags into a view angle and how the camera rig comes to follow it. The
 * fixture makes the rig and follow point, and Build then creates the pivot and steps a frame, so
 * whatever the pivot reads at its start must be set before that call. Drags change only a target
 * angle, UpdateRotation turns the transform towards it, and a lock overrides the angle read out.
 */
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using variant::Rotator_Qv;

// A pivot over a follow point, sensitivity 3 ± 1, and a rig of one camera that it asks to follow it.
class RotatorTest : public testsupport::EngineTest {
protected:
    RotatorTest() {
        GameObject& main = GameObject::Create("Main Camera");
        // The object stays inactive until the camera list and base distance are in place, so the
        // rig first becomes active with complete settings.
        main.SetActive(false);
        GameObject& cameraObject = GameObject::Create("Cam");
        cameraObject.transform().SetParent(main.transform(), false);
        camera = &cameraObject.AddComponent<engine::VirtualCamera>();
        follow = &cameraObject.AddComponent<engine::ThirdPersonFollow>();
        rig = &main.AddComponent<variant::VirtualCameraController_Qv>();
        rig->cameras = {camera};
        rig->baseDistance = 6.f;
        main.SetActive(true);
        point = &GameObject::Create("FollowPoint").transform();
    }
    Rotator_Qv& Build() {
        GameObject& go = GameObject::Create("Pivot");
        // Inactive for the same reason as the rig: strengths and follow point must be assigned
        // before the pivot starts.
        go.SetActive(false);
        pivot = &go.AddComponent<Rotator_Qv>();
        pivot->baseRotateStrength = 3.f;
        pivot->rotateStrengthRange = 1.f;
        pivot->followPoint = *point;
        go.SetActive(true);
        StepFrame();
        return *pivot;
    }

    engine::VirtualCamera* camera = nullptr;
    engine::ThirdPersonFollow* follow = nullptr;
    variant::VirtualCameraController_Qv* rig = nullptr;
    engine::Transform* point = nullptr;
    Rotator_Qv* pivot = nullptr;
};

// The cases fit base + (2 × setting − 1) × range: 0 gives 3 − 1 = 2, 0.5 gives 3 and 1 gives 3 + 1
// = 4.
struct StrengthCase {
    float setting;
    float strength;
};
class RotatorStrength : public RotatorTest, public testing::WithParamInterface<StrengthCase> {};

TEST_P(RotatorStrength, TheSavedSensitivityPicksTheStrengthAcrossItsRange) {
    content::RegisterAll();
    // Stored before the manager and pivot exist, so it arrives as a saved setting; the later
    // setter call covers a live change.
    engine::PlayerPrefs::SetFloat("sensitive_seting", GetParam().setting);
    GameObject::Create("DataManager").AddComponent<variant::DataManager_Qv>();
    Build();
    EXPECT_FLOAT_EQ(pivot->rotateStrength, GetParam().strength);
    variant::DataManager_Qv::Ins()->SetSensitiveSeting(1.f);
    EXPECT_FLOAT_EQ(pivot->rotateStrength, 4.f) << "a new setting applies at once";
}
INSTANTIATE_TEST_SUITE_P(Cases, RotatorStrength,
                         testing::Values(StrengthCase{0.f, 2.f}, StrengthCase{0.5f, 3.f},
                                         StrengthCase{1.f, 4.f}));

TEST_F(RotatorTest, StartsFollowedByTheCameraStandingOnItsPointAndTurnsOnlyWhenAsked) {
    // Set away from the base distance of 6 so that the check below can show the focus restoring
    // it.
    follow->cameraDistance = 1.f;
    point->SetPositionAndRotation({3.f, 1.6f, -2.f}, engine::Quaternion::Euler(0.f, 45.f, 0.f));
    Build();
    EXPECT_TRUE(rig->IsFollowing(&pivot->transform()));
    EXPECT_FLOAT_EQ(follow->cameraDistance, 6.f) << "the base distance comes back with the focus";
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 45.f, 1e-3f) << "the angle starts at the point's";
    point->SetPosition({5.f, 1.6f, 0.f});
    pivot->UpdateInput(10.f, 0.f);  // 30 degrees of yaw
    StepFrame();
    EXPECT_EQ(pivot->transform().position(), point->position());
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 45.f, 1e-3f) << "the player turns it, not its own frame";
    // The turn gets 120 calls to come within 0.1 of the target, 45 + 30 = 75.
    for (int i = 0; i < 120; ++i) {
        pivot->UpdateRotation();
        StepFrame();
    }
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 75.f, 0.1f);
}

TEST_F(RotatorTest, DragsNeverTakeThePitchPastItsLimitsButAResetMay) {
    point->SetRotation(engine::Quaternion::Euler(-10.f, 0.f, 0.f));
    Build();
    EXPECT_NEAR(pivot->targetAngle.x, 350.f, 1e-3f) << "angles read off a transform lie in [0, 360)";
    // A positive vertical drag lowers the pitch: 350 − 0.1 × 3 = 349.7. That is clamped as it
    // stands, not as −10.3, so it lands on the upper limit.
    pivot->UpdateInput(0.f, 0.1f);
    EXPECT_FLOAT_EQ(pivot->targetAngle.x, 88.f);
    pivot->UpdateInput(0.f, 1000.f);
    EXPECT_FLOAT_EQ(pivot->targetAngle.x, -88.f);
    pivot->UpdateInput(0.f, -1000.f);
    EXPECT_FLOAT_EQ(pivot->targetAngle.x, 88.f);
}

TEST_F(RotatorTest, LockedItIgnoresFocusAndALookOnlyMovesTheTargetForLater) {
    Build();
    GameObject& other = GameObject::Create("Other");
    // Takes the focus away from the pivot, so a Focus call that is ignored can be told from one
    // that worked.
    rig->SetCameraFollow(&other.transform(), false);
    GameObject& lock = GameObject::Create("Lock");
    lock.transform().SetEulerAngles({0.f, 90.f, 0.f});
    pivot->Lock(lock.transform());
    pivot->Focus(true);
    EXPECT_TRUE(rig->IsFollowing(&other.transform()));
    GameObject& look = GameObject::Create("Look");
    look.transform().SetEulerAngles({0.f, 180.f, 0.f});
    // Three yaws now differ: the transform keeps 0, the target holds 180, and Angle gives the
    // lock's 90 until Unlock exposes the target.
    pivot->Look(look.transform());
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 0.f, 1e-3f);
    EXPECT_NEAR(pivot->targetAngle.y, 180.f, 1e-3f);
    EXPECT_NEAR(pivot->Angle().y, 90.f, 1e-3f);
    pivot->Unlock();
    EXPECT_NEAR(pivot->Angle().y, 180.f, 1e-3f);
}

}  // namespace
