#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace SimpleCharacter {

// The pivot the virtual camera follows: it sits on the character's follow point and turns toward the
// pitch and yaw that drags on the touch panel choose, or toward a locked angle (2D zones).
class TPSCameraTargetQx : public engine::Component {
public:
    float baseRotateStrength = 0.3f;
    float rotateStrengthRange = 0.1f;
    float rotateSpeed = 30.f;
    float minAngleX = -88.f;
    float maxAngleX = 88.f;
    engine::Ref<engine::Transform> followPoint;
    engine::Vector3 targetAngle;
    float rotateStrength = 0.3f;  // degrees per pixel
    engine::Vector3 lockAngle;
    bool isLocked = false;

    engine::Vector3 Angle() const { return isLocked ? lockAngle : targetAngle; }

    // Sensitivity across [base - range, base + range] for percent 0..1 (not clamped).
    void UpdateRotateStrength(float percent);
    void UpdateInput(engine::Vector2 delta);
    void Look(const engine::Transform& point);
    void ResetAngle();
    void SetTargetAngleX(float angle) { targetAngle.x = angle; }
    void SetAngleX(float angle);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Subscription dragSubscription;
};

}  // namespace SimpleCharacter
