/*
 * Drags on the touch panel add up into a target pitch and yaw, and Update eases the pivot's
 * rotation toward it. LateUpdate then places the pivot on the follow point. While locked, drags
 * are ignored and the lock angle overwrites the target, so after unlocking the view carries on
 * from there.
 */
#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"

#include "character_template/Scripts/Camera/UITouchPanelQx.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace SimpleCharacter {

using engine::Mathf;
using engine::Quaternion;

void TPSCameraTargetQx::Awake() {
    dragSubscription = UITouchPanelQx::OnChangeInput.Subscribe([this](engine::Vector2 d) { UpdateInput(d); });
    rotateStrength = baseRotateStrength;
}

void TPSCameraTargetQx::UpdateRotateStrength(float percent) {
    // With base 0.3 and range 0.1, percent 0 gives 0.2, 0.5 gives 0.3 and 1 gives 0.4.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + 2.f * rotateStrengthRange * percent;
}

void TPSCameraTargetQx::Update() {
    if (isLocked) targetAngle = lockAngle;
    // The clamp prevents overshoot: at speed 30, a frame of 1/30 s or longer lands exactly on the
    // target.
    const float t = Mathf::Clamp(rotateSpeed * engine::Time::deltaTime(), 0.f, 1.f);
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::Euler(Angle()), t));
}

void TPSCameraTargetQx::LateUpdate() {
    if (followPoint) transform().SetPosition(followPoint->position());
}

void TPSCameraTargetQx::UpdateInput(engine::Vector2 delta) {
    if (isLocked) return;
    // Only the pitch is limited; the yaw may grow past 360.
    targetAngle.x = Mathf::Clamp(targetAngle.x - delta.y * rotateStrength, minAngleX, maxAngleX);
    targetAngle.y += delta.x * rotateStrength;
}

void TPSCameraTargetQx::Look(const engine::Transform& point) {
    if (!isLocked) transform().SetRotation(point.rotation());
    targetAngle = point.eulerAngles();
}

void TPSCameraTargetQx::ResetAngle() {
    if (!followPoint) return;
    targetAngle = followPoint->eulerAngles();
    transform().SetEulerAngles(targetAngle);
}

void TPSCameraTargetQx::SetAngleX(float angle) {
    targetAngle.x = angle;
    engine::Vector3 e = transform().eulerAngles();
    e.x = angle;
    transform().SetEulerAngles(e);
}

}  // namespace SimpleCharacter
