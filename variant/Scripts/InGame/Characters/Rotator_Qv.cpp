/*
 * Drags and camera syncs write just a target pitch and yaw; UpdateRotation then eases the pivot
 * toward it, while LateUpdate moves the pivot without turning it. During a lock the turn aims at
 * lockAngle and targetAngle waits, so Unlock resumes from it. Calls that snap, such as ResetAngle
 * and SetAngleX, write both target and transform, or the next turn would ease the pivot back.
 */
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace variant {

using engine::Mathf;
using engine::Quaternion;

namespace {
constexpr float kDefaultSensitivity = 0.5f;  // the store's own default, for a pivot without a data manager
}

void Rotator_Qv::Start() {
    Focus(false);
    ResetAngle();
    const DataManager_Qv* data = DataManager_Qv::Ins();
    UpdateRotateStrength(data ? data->SensitiveSeting() : kDefaultSensitivity);
    onChangeSensitive =
        DataManager_Qv::OnChangeSensitive.Subscribe([this](float percent) { UpdateRotateStrength(percent); });
}

void Rotator_Qv::LateUpdate() {
    if (followPoint) transform().SetPosition(followPoint->position());
}

void Rotator_Qv::UpdateRotation() {
    // Clamped so a long frame lands on the angle: at 10 per second, 0.02 s turns a fifth of the
    // way and 0.1 s or more the whole way.
    const float t = Mathf::Clamp01(rotateSpeed * engine::Time::deltaTime());
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::Euler(Angle()), t));
}

void Rotator_Qv::UpdateInput(float x, float y) {
    if (isLocked) return;
    // Pitch falls as y grows and stops at the limits; yaw runs on without wrapping.
    targetAngle.x = Mathf::Clamp(targetAngle.x - y * rotateStrength, minAngleX, maxAngleX);
    targetAngle.y += x * rotateStrength;
}

void Rotator_Qv::Lock(const engine::Transform& point) {
    lockAngle = point.eulerAngles();
    isLocked = true;
}

void Rotator_Qv::Unlock() {
    isLocked = false;
    engine::Debug::Log("Unlock");
}

void Rotator_Qv::Focus(bool smooth) {
    if (isLocked) return;
    VirtualCameraController_Qv* rig = VirtualCameraController_Qv::Ins();
    if (!rig) return;  // a pivot without a camera (a test, a preview) has nothing to focus
    rig->ResetBaseViewDistance();
    rig->SetCameraFollow(&transform(), smooth);
}

void Rotator_Qv::Refocus(bool smooth) {
    Focus(smooth);
    ResetAngle();
}

void Rotator_Qv::ResetAngle() {
    if (!followPoint) return;
    targetAngle = followPoint->eulerAngles();
    transform().SetEulerAngles(targetAngle);
}

void Rotator_Qv::Look(const engine::Transform& point) {
    if (!isLocked) transform().SetRotation(point.rotation());
    // A locked pivot keeps its pose but still takes the new target, which it turns to after
    // Unlock.
    targetAngle = point.eulerAngles();
    engine::Debug::LogFormat("Look {}: {}", isLocked ? "True" : "False", point.name());
}

void Rotator_Qv::SyncWitchCameraAngle() {
    if (const VirtualCameraController_Qv* rig = VirtualCameraController_Qv::Ins())
        targetAngle = rig->transform().eulerAngles();
}

void Rotator_Qv::SetAngleX(float value) {
    targetAngle.x = value;
    engine::Vector3 euler = transform().eulerAngles();
    euler.x = value;
    transform().SetEulerAngles(euler);
}

void Rotator_Qv::UpdateRotateStrength(float percent) {
    // Maps 0..1 onto base minus range to base plus range: with 0.3 and 0.1, percent 0 gives 0.2,
    // 0.5 gives 0.3 and 1 gives 0.4.
    rotateStrength = (baseRotateStrength - rotateStrengthRange) + 2.f * rotateStrengthRange * percent;
}

}  // namespace variant
