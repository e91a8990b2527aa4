/*
 * Drives a list of virtual cameras through the static helpers of VirtualCameraRig, keeping only
 * the index, the current camera and the last shaken noise channel here. SetUp fills these in;
 * follow and shake calls then act on the current camera, while lens and distance calls go to the
 * whole list.
 */
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

#include "engine/camera/VirtualCameraRig.h"
#include "engine/core/GameObject.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

using engine::VirtualCameraRig;

namespace {
constexpr float kDefaultFovSetting = 0.5f;  // the store's own default, for a rig without a data manager
}

void VirtualCameraController_Qv::SetUp() {
    mainCamera = GetComponent<engine::CameraBrain>();
    colliders = VirtualCameraRig::CollidersUnder(gameObject());
    currentCameraIndex = 0;
    currentCamera = VirtualCameraRig::LiveFirst(cameras);
}

void VirtualCameraController_Qv::Start() {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    UpdateFovSetting(data ? data->FOVSeting() : kDefaultFovSetting);
    onChangeFov = DataManager_Qv::OnChangeFOV.Subscribe([this](float percent) { UpdateFovSetting(percent); });
}

void VirtualCameraController_Qv::UpdateFovSetting(float percent) {
    // The setting is a fraction, not a percentage: with the default range of 40 to 70, 0.5 gives
    // 40 + 30 * 0.5 = 55 degrees.
    SetFOV(minFOV + (maxFOV - minFOV) * percent);
}

void VirtualCameraController_Qv::SetFOV(float value) { VirtualCameraRig::SetFieldOfView(cameras, value); }

float VirtualCameraController_Qv::TimeChangeCamera() const {
    return mainCamera ? mainCamera->defaultBlend.time : 0.f;
}

bool VirtualCameraController_Qv::IsFollowing(const engine::Transform* target) const {
    // A null target matches a current camera that follows nothing; without a current camera the
    // answer is false.
    return currentCamera && currentCamera->follow.get() == target;
}

void VirtualCameraController_Qv::SetCameraFollow(engine::Transform* target, bool switchCam) {
    // The switch has to come first, because the target is given to whichever camera is current
    // afterwards.
    if (switchCam) SwitchCamera();
    VirtualCameraRig::Follow(currentCamera.get(), target);
}

void VirtualCameraController_Qv::SwitchCamera() {
    if (cameras.empty()) return;
    currentCameraIndex = VirtualCameraRig::Switch(cameras, currentCameraIndex);
    currentCamera = cameras[currentCameraIndex].get();
}

void VirtualCameraController_Qv::ToggleCollider(bool value) {
    VirtualCameraRig::ToggleColliders(colliders, value);
}

void VirtualCameraController_Qv::SetFollowDistance(float distance) {
    VirtualCameraRig::SetFollowDistance(cameras, distance);
}

void VirtualCameraController_Qv::CameraBigShake(float bigShakeDuration) {
    // The channel is kept so that ResetNoise can calm this shake later, even after a camera
    // switch.
    channelPerlin = VirtualCameraRig::Shake(currentCamera.get(), bigShakeMagnitude, bigShakeDuration);
}

void VirtualCameraController_Qv::CameraSmallShake() {
    channelPerlin = VirtualCameraRig::Shake(currentCamera.get(), smallShakeMagnitude, smallShakeDuration);
}

void VirtualCameraController_Qv::ResetNoise() { VirtualCameraRig::Calm(channelPerlin.get()); }

void VirtualCameraController_Qv::ActiveCamera(bool active) {
    // An empty list or an index outside it leaves both the current camera and isDisabled
    // untouched.
    if (currentCameraIndex < 0 || currentCameraIndex >= static_cast<int>(cameras.size())) return;
    currentCamera = VirtualCameraRig::SetLive(cameras, currentCameraIndex, active);
    isDisabled = !active;
}

}  // namespace variant
