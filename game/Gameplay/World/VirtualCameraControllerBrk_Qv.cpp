#include "game/Gameplay/World/VirtualCameraControllerBrk_Qv.h"

#include "engine/camera/Camera.h"
#include "engine/camera/ThirdPersonFollow.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void VirtualCameraControllerBrk_Qv::SetUp() {
    if (engine::Camera* main = engine::Camera::main()) mainCamera = main->GetComponent<engine::CameraBrain>();
    colliders.clear();
    for (engine::CameraCollider* collider : GetComponentsInChildren<engine::CameraCollider>(true))
        colliders.emplace_back(collider);
    currentCameraIndex = 0;
    currentCamera = cameras.empty() ? nullptr : cameras.front().get();
    for (auto& camera : cameras) {
        if (camera) camera->SetEnabled(false);
    }
    if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerBrk_Qv::Start() {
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
    if (switchCamera) SwitchCamera();
    if (!currentCamera) return;
    currentCamera->follow = target;
    currentCamera->lookAt = target;
}

void VirtualCameraControllerBrk_Qv::SwitchCamera() {
    if (cameras.empty()) return;
    if (currentCamera) currentCamera->SetEnabled(false);
    currentCameraIndex = (currentCameraIndex + 1) % static_cast<int>(cameras.size());
    currentCamera = cameras[currentCameraIndex].get();
    if (currentCamera) currentCamera->SetEnabled(true);
}

void VirtualCameraControllerBrk_Qv::ActiveCamera(bool active) {
    if (currentCameraIndex < 0 || currentCameraIndex >= static_cast<int>(cameras.size())) return;
    currentCamera = cameras[currentCameraIndex].get();
    if (currentCamera) currentCamera->SetEnabled(active);
    isDisabled = !active;
}

void VirtualCameraControllerBrk_Qv::ToggleCollider(bool value) {
    for (auto& collider : colliders) {
        if (collider) collider->SetEnabled(value);
    }
}

void VirtualCameraControllerBrk_Qv::SetFollowDistance(float distance) {
    for (auto& camera : cameras) {
        if (!camera) continue;
        if (auto* follow = camera->GetComponent<engine::ThirdPersonFollow>())
            follow->cameraDistance = distance;
    }
}

void VirtualCameraControllerBrk_Qv::ResetBaseViewDistance() {
    SetFollowDistance(baseDistance + (maxDistance - baseDistance) * fovPercent);
}

void VirtualCameraControllerBrk_Qv::UpdateFovSetting(float percent) {
    fovPercent = percent;
    ResetBaseViewDistance();
}

void VirtualCameraControllerBrk_Qv::CameraBigShake(float duration) {
    if (!currentCamera) return;
    channelPerlin = currentCamera->GetComponent<engine::CameraNoise>();
    if (!channelPerlin) return;
    channelPerlin->amplitudeGain = bigShakeMagnitude;
    StartCoroutine(IEResetNoise(duration));
}

void VirtualCameraControllerBrk_Qv::CameraSmallShake() {
    if (!currentCamera) return;
    channelPerlin = currentCamera->GetComponent<engine::CameraNoise>();
    if (!channelPerlin) return;
    channelPerlin->amplitudeGain = smallShakeMagnitude;
    StartCoroutine(IEResetNoise(smallShakeDuration));
}

engine::Routine VirtualCameraControllerBrk_Qv::IEResetNoise(float delay) {
    co_await engine::WaitSeconds(delay);
    ResetNoise();
}

void VirtualCameraControllerBrk_Qv::ResetNoise() {
    if (!channelPerlin) return;
    engine::Ref<engine::CameraNoise> noise = channelPerlin;
    engine::Tweens::To([noise] { return noise ? noise->amplitudeGain : 0.f; },
                       [noise](float value) {
                           if (noise) noise->amplitudeGain = value;
                       },
                       0.f, 1.f)
        .SetTarget(*noise);
}

bool VirtualCameraControllerBrk_Qv::IsFollowing(const engine::Transform* target) const {
    return currentCamera && currentCamera->follow.get() == target;
}

float VirtualCameraControllerBrk_Qv::TimeChangeCamera() const {
    return mainCamera ? mainCamera->defaultBlend.time : 0.f;
}

}  // namespace game
