/*
 * Keeps the list of virtual cameras, the live one and its index, and passes the camera work to
 * VirtualCameraRig. SetUp finds the brain and colliders and makes the first camera live; Start
 * applies the saved distance setting and listens for changes. Follow targets and shakes go to
 * currentCamera, while the follow distance goes to the whole list. LastPos is refreshed every
 * frame for code that needs the view's position.
 */
#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCameraRig.h"
#include "engine/core/GameObject.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void VirtualCameraControllerBrk_Qv::SetUp() {
    if (engine::Camera* main = engine::Camera::main()) mainCamera = main->GetComponent<engine::CameraBrain>();
    colliders = engine::VirtualCameraRig::CollidersUnder(gameObject());
    // Index and camera are set together, since switching and activation both work from the index.
    currentCameraIndex = 0;
    currentCamera = engine::VirtualCameraRig::LiveFirst(cameras);
}

void VirtualCameraControllerBrk_Qv::Start() {
    // Without a data manager, fovPercent keeps its default of 0, which gives baseDistance.
    if (const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) fovPercent = data->FOVSeting();
    ResetBaseViewDistance();
    fovChanged =
        DataManagerBrk_Qv::OnChangeFOV.Subscribe([this](float percent) { UpdateFovSetting(percent); });
}

void VirtualCameraControllerBrk_Qv::Update() {
    // Far effects are culled from where the view stood last frame.
    if (mainCamera) LastPos = mainCamera->transform().position();
}

void VirtualCameraControllerBrk_Qv::SetCameraFollow(engine::Transform* target, bool switchCamera) {
    // The switch has to come first, or the target would go to the camera being left.
    if (switchCamera) SwitchCamera();
    engine::VirtualCameraRig::Follow(currentCamera.get(), target);
}

void VirtualCameraControllerBrk_Qv::SwitchCamera() {
    // Leaves the index and current camera alone, as there is nothing to index below.
    if (cameras.empty()) return;
    currentCameraIndex = engine::VirtualCameraRig::Switch(cameras, currentCameraIndex);
    currentCamera = cameras[currentCameraIndex].get();
}

void VirtualCameraControllerBrk_Qv::ActiveCamera(bool active) {
    // Guards against an empty list as well, where even index 0 is out of range.
    if (currentCameraIndex < 0 || currentCameraIndex >= static_cast<int>(cameras.size())) return;
    // The current camera is whatever SetLive returns, so it may differ from the one at the index.
    currentCamera = engine::VirtualCameraRig::SetLive(cameras, currentCameraIndex, active);
    isDisabled = !active;
}

void VirtualCameraControllerBrk_Qv::ToggleCollider(bool value) {
    engine::VirtualCameraRig::ToggleColliders(colliders, value);
}

void VirtualCameraControllerBrk_Qv::SetFollowDistance(float distance) {
    engine::VirtualCameraRig::SetFollowDistance(cameras, distance);
}

void VirtualCameraControllerBrk_Qv::ResetBaseViewDistance() {
    // Runs linearly from baseDistance to maxDistance: with 4 and 8, a setting of 0.5 gives 6. The
    // setting is not clamped here, so a value above 1 goes past maxDistance.
    SetFollowDistance(baseDistance + (maxDistance - baseDistance) * fovPercent);
}

void VirtualCameraControllerBrk_Qv::UpdateFovSetting(float percent) {
    fovPercent = percent;
    ResetBaseViewDistance();
}

void VirtualCameraControllerBrk_Qv::CameraBigShake(float duration) {
    // Only the current camera is shaken; the noise channel used is kept in channelPerlin.
    channelPerlin = engine::VirtualCameraRig::Shake(currentCamera.get(), bigShakeMagnitude, duration);
}

void VirtualCameraControllerBrk_Qv::CameraSmallShake() {
    channelPerlin =
        engine::VirtualCameraRig::Shake(currentCamera.get(), smallShakeMagnitude, smallShakeDuration);
}

bool VirtualCameraControllerBrk_Qv::IsFollowing(const engine::Transform* target) const {
    // Needs a current camera; with one that follows nothing, a null target counts as followed.
    return currentCamera && currentCamera->follow.get() == target;
}

float VirtualCameraControllerBrk_Qv::TimeChangeCamera() const {
    return mainCamera ? mainCamera->defaultBlend.time : 0.f;
}

}  // namespace game
