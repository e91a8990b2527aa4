#pragma once

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace engine {
class Transform;
}

namespace variant {

// The variant's camera rig on the main camera: one virtual camera of the list live at a time, blended by
// the brain beside it, the lens from the player's field-of-view setting, a follow target, a framing
// distance and shakes.
class VirtualCameraController_Qv : public foundation::Singleton<VirtualCameraController_Qv> {
public:
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    float minFOV = 40.f;  // degrees at the setting 0
    float maxFOV = 70.f;  // and at 1
    float baseDistance = 6.f;
    float bigShakeMagnitude = 2.f;
    float smallShakeMagnitude = 0.5f;
    float smallShakeDuration = 0.3f;  // seconds of game time
    engine::Ref<engine::CameraNoise> channelPerlin;
    engine::Ref<engine::CameraBrain> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<engine::Ref<engine::CameraCollider>> colliders;
    bool isDisabled = false;

    void UpdateFovSetting(float percent);
    void SetFOV(float value);
    // The brain's default blend, seconds.
    float TimeChangeCamera() const;
    bool IsFollowing(const engine::Transform* target) const;
    // With `switchCam`, the next camera goes live first.
    void SetCameraFollow(engine::Transform* target, bool switchCam);
    void SwitchCamera();
    void ToggleCollider(bool value);
    void ResetBaseViewDistance() { SetFollowDistance(baseDistance); }
    void SetFollowDistance(float distance);
    void CameraBigShake(float bigShakeDuration);
    void CameraSmallShake();
    void ResetNoise();
    void ActiveCamera(bool active);

protected:
    void SetUp() override;
    void Start() override;

private:
    engine::Subscription onChangeFov;
};

}  // namespace variant
