#pragma once

#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraCollider.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// The rig of virtual cameras that films the player: one camera live at a time, a follow distance from
// the player's camera-distance setting, shakes, and a follow target others may borrow.
class VirtualCameraControllerBrk_Qv : public foundation::Singleton<VirtualCameraControllerBrk_Qv> {
public:
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;
    float baseDistance = 4.f;
    float maxDistance = 8.f;
    float bigShakeMagnitude = 2.f;
    float smallShakeMagnitude = 0.5f;
    float smallShakeDuration = 0.3f;
    engine::Ref<engine::CameraNoise> channelPerlin;
    engine::Ref<engine::CameraBrain> mainCamera;
    engine::Ref<engine::VirtualCamera> currentCamera;
    int currentCameraIndex = 0;
    std::vector<engine::Ref<engine::CameraCollider>> colliders;
    bool isDisabled = false;
    float fovPercent = 0.f;
    engine::Vector3 LastPos;

    // With `switchCamera`, the next camera goes live first.
    void SetCameraFollow(engine::Transform* target, bool switchCamera);
    void SwitchCamera();
    void ActiveCamera(bool active);
    void ToggleCollider(bool value);
    void SetFollowDistance(float distance);
    void ResetBaseViewDistance();
    void UpdateFovSetting(float percent);
    void CameraBigShake(float duration);
    void CameraSmallShake();
    bool IsFollowing(const engine::Transform* target) const;
    // The brain's default blend between cameras, seconds.
    float TimeChangeCamera() const;

protected:
    void SetUp() override;
    void Start() override;
    void Update() override;

private:
    engine::Subscription fovChanged;
};

}  // namespace game
