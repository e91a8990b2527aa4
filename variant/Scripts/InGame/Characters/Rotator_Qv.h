#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace variant {

// The pivot the variant's follow camera hangs on: it stands on a point of the player every frame and
// turns, when the player asks each frame, toward a target pitch and yaw that touch drags change with the
// player's sensitivity; inside a 2D zone it is locked to the zone's angle and ignores drags and focus.
class Rotator_Qv : public engine::Component {
public:
    float baseRotateStrength = 0.3f;   // degrees per unit of drag at the middle sensitivity
    float rotateStrengthRange = 0.1f;  // half the width of the sensitivity range
    float rotateSpeed = 10.f;          // turn factor per second
    float minAngleX = -88.f;
    float maxAngleX = 88.f;
    engine::Ref<engine::Transform> followPoint;
    engine::Vector3 targetAngle;
    engine::Vector3 lockAngle;
    engine::Vector3 cftTargetPos;  // not read
    float rotateStrength = 0.f;
    bool isTPS = false;  // not read
    bool isLocked = false;

    engine::Vector3 Angle() const { return isLocked ? lockAngle : targetAngle; }

    // One frame's turn toward Angle().
    void UpdateRotation();
    void UpdateInput(float x, float y);
    void Lock(const engine::Transform& point);
    void Unlock();
    void SyncWithLockAngle() { targetAngle = lockAngle; }
    void Focus(bool smooth);
    void Refocus(bool smooth);
    void ResetAngle();
    void Look(const engine::Transform& point);
    void SyncWitchCameraAngle();
    void SetTargetAngleX(float value) { targetAngle.x = value; }
    void SetAngleX(float value);
    void UpdateRotateStrength(float percent);

protected:
    void Start() override;
    // After every Update, so the camera frames where the player ended this frame.
    void LateUpdate() override;

private:
    engine::Subscription onChangeSensitive;
};

}  // namespace variant
