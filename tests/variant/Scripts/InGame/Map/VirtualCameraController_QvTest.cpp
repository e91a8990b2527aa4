/*
 * Builds a main camera with several virtual cameras and drives the controller over them: field of
 * view, switching, switching off and shake. The controller keeps one virtual camera enabled by its
 * index, and the tests read the enabled flags as a row to see which one is live. The lens value
 * goes from the saved setting to the virtual cameras, and the brain passes the live one on to the
 * main camera when a frame is stepped.
 */
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace {
using engine::GameObject;
using variant::VirtualCameraController_Qv;

// The main camera with its brain and the rig over three virtual cameras under it, built asleep and woken
// together as a scene is; lenses from 40 to 70 degrees.
class VariantCameraRig : public testsupport::EngineTest {
protected:
    VirtualCameraController_Qv& Build(int count = 3) {
        GameObject& main = GameObject::Create("Main Camera");
        main.SetTag("MainCamera");
        camera = &main.AddComponent<engine::Camera>();
        brain = &main.AddComponent<engine::CameraBrain>();
        // Switched off before the children and the controller are added, so that waking code runs
        // only once the camera list, the lens limits and the shake values are set. Otherwise the
        // controller would wake with no cameras to work on.
        main.SetActive(false);
        std::vector<engine::Ref<engine::VirtualCamera>> cameras;
        for (int i = 0; i < count; ++i) {
            GameObject& go = GameObject::Create("Cam" + std::to_string(i));
            go.transform().SetParent(main.transform(), false);
            cameras.emplace_back(go.AddComponent<engine::VirtualCamera>());
            go.AddComponent<engine::ThirdPersonFollow>();
            go.AddComponent<engine::CameraNoise>();
            go.AddComponent<engine::CameraCollider>();
        }
        auto& rig = main.AddComponent<VirtualCameraController_Qv>();
        rig.cameras = cameras;
        rig.minFOV = 40.f;
        rig.maxFOV = 70.f;
        rig.baseDistance = 6.f;
        rig.smallShakeMagnitude = 0.5f;
        rig.smallShakeDuration = 0.3f;
        main.SetActive(true);
        return rig;
    }
    static std::vector<bool> Enabled(const VirtualCameraController_Qv& rig) {
        std::vector<bool> out;
        for (const auto& c : rig.cameras) out.push_back(c->enabled());
        return out;
    }

    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
};

TEST_F(VariantCameraRig, TheLensFollowsTheSavedFieldOfViewSettingAndItsChanges) {
    content::RegisterAll();
    // Stored before the data manager and the rig exist, so it is met as a saved value. Halfway
    // between the limits gives 40 + 0.5 x (70 - 40) = 55 degrees, and a setting of 1 gives the
    // upper limit of 70.
    engine::PlayerPrefs::SetFloat("fov_seting", 0.5f);
    GameObject::Create("DataManager").AddComponent<variant::DataManager_Qv>();
    auto& rig = Build();
    StepFrame();
    for (const auto& c : rig.cameras) EXPECT_FLOAT_EQ(c->fieldOfView, 55.f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55.f) << "the brain hands the live lens to the main camera";
    // No frame follows this call, so the change has to reach the lenses within the setter.
    variant::DataManager_Qv::Ins()->SetFOVSeting(1.f);
    for (const auto& c : rig.cameras) EXPECT_FLOAT_EQ(c->fieldOfView, 70.f);
}

TEST_F(VariantCameraRig, SwitchingWrapsAndTheNewCameraAloneTakesTheTarget) {
    auto& rig = Build(2);
    EXPECT_EQ(rig.mainCamera.get(), brain);
    EXPECT_EQ(rig.colliders.size(), 2u);
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{true, false}));
    GameObject& target = GameObject::Create("Target");
    // The true here also switches the camera: the index goes from 0 to 1 and the target lands on
    // camera 1, not on the one that was live before. With two cameras the next switch wraps to 0.
    rig.SetCameraFollow(&target.transform(), true);
    EXPECT_EQ(rig.currentCameraIndex, 1);
    EXPECT_TRUE(rig.IsFollowing(&target.transform()));
    EXPECT_EQ(rig.cameras[1]->lookAt.get(), &target.transform());
    EXPECT_EQ(rig.cameras[0]->follow.get(), nullptr) << "the first keeps its old target";
    rig.SwitchCamera();
    EXPECT_EQ(rig.currentCameraIndex, 0);
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{true, false}));
}

TEST_F(VariantCameraRig, SwitchedOffTheLiveCameraIsReportedAndComesBackOn) {
    auto& rig = Build();
    rig.SwitchCamera();
    // Camera 1 is live when all go dark. The index survives being switched off, so switching on
    // restores camera 1 and does not fall back to the first.
    rig.ActiveCamera(false);
    EXPECT_TRUE(rig.isDisabled);
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{false, false, false}));
    rig.ActiveCamera(true);
    EXPECT_FALSE(rig.isDisabled);
    EXPECT_EQ(Enabled(rig), (std::vector<bool>{false, true, false}));
}

// The shake holds 0.5 for 0.3 s and then fades for a second, ending at about 1.3 s. The three
// samples fall at 0.25 s in the hold, at 0.8 s in the fade and at 1.4 s after its end.
TEST_F(VariantCameraRig, ASmallShakeHoldsForItsGameTimeThenFadesOverASecond) {
    auto& rig = Build();
    StepFrame();
    rig.CameraSmallShake();
    auto* noise = rig.cameras[0]->GetComponent<engine::CameraNoise>();
    EXPECT_EQ(rig.channelPerlin.get(), noise);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.5f);
    StepSeconds(0.55);
    EXPECT_GT(noise->amplitudeGain, 0.f);
    EXPECT_LT(noise->amplitudeGain, 0.5f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.f);
}

}  // namespace
