/*
 * Tests a camera rig controller on live engine objects: three virtual cameras under one parent,
 * one of them enabled at a time, and a main camera whose brain shows the enabled one. The base
 * fixture builds the rig and hands back a controller that has already set itself up. The second
 * fixture adds a data manager, a real player and a path mover, which borrows the rig for its
 * flight and then gives it back to the player. Tests advance time themselves, so a check before a
 * step sees what a call did at once, and one after it sees the per-frame work.
 */
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"

#include <gtest/gtest.h>

#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/World/CutSceneReview_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "support/EngineTest.h"

namespace {
using engine::GameObject;
using game::VirtualCameraControllerBrk_Qv;

// The ends of the range the saved setting is spread over: a setting of 0.5 gives 4 + 0.5 * (10 -
// 4) = 7, the middle case of the distance test.
constexpr float kBase = 4.f;
constexpr float kMax = 10.f;

// A main camera with its brain and a rig of three cameras, built asleep and woken together as a scene is.
class CameraRig : public testsupport::EngineTest {
protected:
    // The main camera and its brain come first, because the rig looks for them as it wakes.
    // Anything else the rig should find on waking, such as a saved distance setting and its data
    // manager, must exist before this call.
    VirtualCameraControllerBrk_Qv& Build() {
        GameObject& main = GameObject::Create("Main Camera");
        main.SetTag("MainCamera");
        main.AddComponent<engine::Camera>();
        brain = &main.AddComponent<engine::CameraBrain>();
        GameObject& rigObject = GameObject::Create("Rig");
        rigObject.SetActive(false);
        std::vector<engine::Ref<engine::VirtualCamera>> cameras;
        for (int i = 0; i < 3; ++i) {
            GameObject& go = GameObject::Create("Cam" + std::to_string(i));
            go.transform().SetParent(rigObject.transform(), false);
            cameras.emplace_back(go.AddComponent<engine::VirtualCamera>());
            go.AddComponent<engine::ThirdPersonFollow>();
            go.AddComponent<engine::CameraNoise>();
            go.AddComponent<engine::CameraCollider>();
        }
        auto& rig = rigObject.AddComponent<VirtualCameraControllerBrk_Qv>();
        rig.cameras = cameras;
        rig.baseDistance = kBase;
        rig.maxDistance = kMax;
        rig.smallShakeMagnitude = 0.5f;
        rig.smallShakeDuration = 0.3f;
        // The controller sets itself up here, with its cameras, distances and shake values in
        // place. Woken any earlier, it would start from an empty camera list.
        rigObject.SetActive(true);
        return rig;
    }
    // Reads the distance from the follow component on the camera itself, not from a field of the
    // rig, so it shows what was really applied. The index must be 0 to 2.
    static float Distance(const VirtualCameraControllerBrk_Qv& rig, int i) {
        return rig.cameras[i]->GetComponent<engine::ThirdPersonFollow>()->cameraDistance;
    }
    // The flags come in rig order, so one comparison proves both that the right camera is on and
    // that the other two are off.
    static std::vector<bool> Enabled(const VirtualCameraControllerBrk_Qv& rig) {
        std::vector<bool> out;
        for (const auto& camera : rig.cameras) out.push_back(camera->enabled());
        return out;
    }

    // Null until Build has run.
    engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraRig, WakesWithTheFirstCameraLiveAndEveryColliderOfTheRig) {
    auto& rig = Build();
    EXPECT_EQ(rig.mainCamera.get(), brain);
    EXPECT_EQ(rig.currentCameraIndex, 0);
    EXPECT_EQ(rig.currentCamera.get(), rig.cameras[0].get());
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{true, false, false}));
    ASSERT_EQ(rig.colliders.size(), 3u);
    // Switching off through the rig and then reading each collider ties the collected list to the
    // components the toggle acts on.
    rig.ToggleCollider(false);
    for (const auto& collider : rig.colliders) EXPECT_FALSE(collider->enabled());
}

TEST_F(CameraRig, SwitchingPastTheLastCameraReturnsToTheFirstAndTheNewCameraTakesTheTarget) {
    auto& rig = Build();
    GameObject& target = GameObject::Create("Target");
    // With true the rig moves on one camera before it hands over the target: index 0 becomes 1, so
    // camera 1 gets the target and camera 0 is left with none.
    rig.SetCameraFollow(&target.transform(), true);
    EXPECT_EQ(rig.currentCameraIndex, 1);
    EXPECT_TRUE(rig.IsFollowing(&target.transform()));
    EXPECT_EQ(rig.cameras[1]->lookAt.get(), &target.transform());
    EXPECT_EQ(rig.cameras[0]->follow.get(), nullptr) << "the first camera keeps its old target";
    // From index 1 the first switch goes to 2 and the second wraps round to 0.
    rig.SwitchCamera();
    rig.SwitchCamera();
    EXPECT_EQ(rig.currentCameraIndex, 0);
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{true, false, false}));
    // The enabled flags change within the call, but the brain is asked for its live camera only
    // after a frame has run.
    StepFrame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), rig.cameras[0].get());
}

TEST_F(CameraRig, ActiveCameraSwitchesTheLiveCameraAndReportsIt) {
    auto& rig = Build();
    // The call acts on the current camera, index 0 after waking, and isDisabled is the opposite of
    // its argument.
    rig.ActiveCamera(false);
    EXPECT_TRUE(rig.isDisabled);
    EXPECT_FALSE(rig.cameras[0]->enabled());
    rig.ActiveCamera(true);
    EXPECT_FALSE(rig.isDisabled);
    EXPECT_TRUE(rig.cameras[0]->enabled());
}

// A saved share from 0 to 1 and the camera distance it should give.
struct DistanceCase {
    float saved;
    float expected;
};
class CameraRigDistance : public CameraRig, public testing::WithParamInterface<DistanceCase> {};
TEST_P(CameraRigDistance, TheSavedSettingPlacesEveryCameraBetweenTheLimitsAndAChangeAppliesAtOnce) {
    // Saved before the data manager and the rig exist, so both start from it.
    engine::PlayerPrefs::SetFloat("fov_seting", GetParam().saved);
    GameObject::Create("DataManager").AddComponent<game::DataManagerBrk_Qv>();
    auto& rig = Build();
    StepFrame();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Distance(rig, i), GetParam().expected);
    // No frame is stepped before the checks, so the new value has to reach the rig and all three
    // cameras inside this call.
    game::DataManagerBrk_Qv::Ins()->SetFOVSeting(1.f);
    EXPECT_FLOAT_EQ(rig.fovPercent, 1.f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Distance(rig, i), kMax);
}
INSTANTIATE_TEST_SUITE_P(Cases, CameraRigDistance,
                         testing::Values(DistanceCase{0.f, kBase}, DistanceCase{0.5f, 7.f},
                                         DistanceCase{1.f, kMax}));

TEST_F(CameraRig, ASmallShakeHoldsItsMagnitudeForItsDurationThenFadesToStillOverASecond) {
    auto& rig = Build();
    StepFrame();
    rig.CameraSmallShake();
    auto* noise = rig.cameras[0]->GetComponent<engine::CameraNoise>();
    EXPECT_EQ(rig.channelPerlin.get(), noise);
    // The hold lasts 0.3 s and the fade 1 s. The checks fall at 0.25 s, still at full strength, at
    // 0.8 s, half a second into the fade, and at 1.4 s, just after the fade ends at 1.3 s.
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    StepSeconds(0.55);
    EXPECT_GT(noise->amplitudeGain, 0.f);
    EXPECT_LT(noise->amplitudeGain, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.f);
}

TEST_F(CameraRig, PublishesWhereTheViewStandsEveryFrame) {
    auto& rig = Build();
    GameObject& target = GameObject::Create("Target");
    target.transform().SetPosition({20.f, 0.f, 30.f});
    rig.SetCameraFollow(&target.transform(), false);
    StepFrames(2);
    EXPECT_EQ(rig.LastPos, brain->transform().position());
    // More than 100 squared means over 10 units from the origin. The target stands about 36 units
    // out, so a camera within 10 units of it passes easily.
    EXPECT_GT(rig.LastPos.sqrMagnitude(), 100.f) << "not left at the origin";
    // Moving the target to the other side catches a position that was published once and then left
    // alone.
    target.transform().SetPosition({-20.f, 0.f, 30.f});
    StepFrames(2);
    EXPECT_EQ(rig.LastPos, brain->transform().position());
}

// The rig, the real player (whose camera pivot the rig goes back to) and a fly-through over four or
// more points round a target at the origin.
class FlyThrough : public CameraRig {
protected:
    // The order matters: the content must be registered before the player prefab can be found, and
    // the player must exist before the rig can follow his pivot. Passing false keeps the rig on
    // its first camera.
    FlyThrough() {
        content::RegisterAll();
        GameObject::Create("DataManager").AddComponent<game::DataManagerBrk_Qv>();
        player = engine::Instantiate<game::PlayerBrk_Qv>(engine::Prefab::Find(content::kPlayerPrefab));
        rig = &Build();
        rig->SetCameraFollow(&player->CameraTarget()->transform(), false);
        GameObject& target = GameObject::Create("LookAt");
        lookAt = &target.transform();
    }
    // The points zigzag in x and climb by one from a height of 8: (-10, 8, -10), (10, 9, -10),
    // (-10, 10, 10) and so on. All of them stand well above the target, so a mover that pitched
    // towards it would visibly tilt down. The whole path takes 2 s whatever the number of points.
    game::CutSceneReview_Qv& AddFlight(int pointCount, bool withTarget = true) {
        GameObject& go = GameObject::Create("CutScene");
        auto& flight = go.AddComponent<game::CutSceneReview_Qv>();
        flight.duration = 2.f;
        for (int i = 0; i < pointCount; ++i) {
            GameObject& point = GameObject::Create("Point" + std::to_string(i));
            point.transform().SetPosition({i % 2 == 0 ? -10.f : 10.f, 8.f + i, i < 2 ? -10.f : 10.f});
            flight.points.emplace_back(point.transform());
        }
        if (withTarget) flight.lookAtTarget = lookAt;
        return flight;
    }
    engine::Transform* PlayerPivot() const { return &player->CameraTarget()->transform(); }

    game::PlayerBrk_Qv* player = nullptr;
    VirtualCameraControllerBrk_Qv* rig = nullptr;
    engine::Transform* lookAt = nullptr;
};

TEST_F(FlyThrough, TheRigRidesThePathLookingFlatAtTheTargetThenGoesBackToThePlayerAndFinishesOnce) {
    auto& flight = AddFlight(5);
    ASSERT_NE(player, nullptr);
    int finished = 0;
    flight.StartMove([&finished] { ++finished; });
    EXPECT_TRUE(rig->IsFollowing(&flight.transform()));
    // Half of the 2 s flight, so the mover is between points.
    StepSeconds(1.0);
    EXPECT_TRUE(flight.IsMoving());
    const engine::Vector3 forward = flight.transform().forward();
    engine::Vector3 toTarget = lookAt->position() - flight.transform().position();
    // The target lies at least 8 units below the path, so the height is dropped and only the
    // heading is compared.
    toTarget.y = 0.f;
    EXPECT_NEAR(forward.y, 0.f, 1e-4f) << "the yaw alone turns with lockYRotation";
    EXPECT_NEAR(engine::Vector3::Angle(forward, toTarget), 0.f, 0.5f);
    EXPECT_EQ(finished, 0);
    // This makes 2.2 s in all, just past the end of the flight.
    StepSeconds(1.2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    EXPECT_NEAR((flight.transform().position() - flight.points.back()->position()).magnitude(), 0.f, 1e-3f);
    // A long wait after the end would show a callback that fires again.
    StepSeconds(3.0);
    EXPECT_EQ(finished, 1);
}

struct BadFlightCase {
    const char* label;
    int points;
    bool withTarget;
    const char* error;
};
class FlyThroughSetUp : public FlyThrough, public testing::WithParamInterface<BadFlightCase> {};
TEST_P(FlyThroughSetUp, ReportsItAtItsFirstFrame) {
    // The capture starts before the flight is created, so a message logged at creation would count
    // too. StartMove is not called: the mover checks its own set-up.
    testsupport::LogCapture log;
    AddFlight(GetParam().points, GetParam().withTarget);
    StepFrame();
    EXPECT_EQ(log.Count(GetParam().error), 1);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyThroughSetUp,
    testing::Values(BadFlightCase{"ThreePoints", 3, true, "DroneSmoothPath: Cần ít nhất 4 điểm để bay mượt!"},
                    BadFlightCase{"NoPoints", 0, true, "DroneSmoothPath: Cần ít nhất 4 điểm để bay mượt!"},
                    BadFlightCase{"NoTarget", 4, false, "DroneSmoothPath: Chưa gán LookAt Target!"}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(FlyThrough, WithTooFewPointsNothingFliesButTheCallerStillGoesOn) {
    auto& flight = AddFlight(3);
    int finished = 0;
    flight.StartMove([&finished] { ++finished; });
    // No time is stepped, so the callback runs inside StartMove. A caller that waits for it is not
    // left hanging when there is no path to fly.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(flight.IsMoving());
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot())) << "the rig stays on the player";
}

TEST_F(FlyThrough, WithoutATargetItFliesWithoutTurning) {
    auto& flight = AddFlight(4, false);
    const engine::Quaternion before = flight.transform().rotation();
    // A null callback is accepted, and the rig still goes back to the player at the end.
    flight.StartMove(nullptr);
    StepSeconds(2.5);
    EXPECT_TRUE(rig->IsFollowing(PlayerPivot()));
    EXPECT_EQ(flight.transform().rotation(), before);
}

}  // namespace
