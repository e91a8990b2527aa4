/*
 * Process looks for a ledge by casting a sphere down for each hand, and starts a climb only if
 * both land on a flat enough surface with room above it. The climb deactivates the controller,
 * moves the transform through two tweens in a row and activates the controller again at the end.
 * Until then isClimbing blocks new probes.
 */
#include "character_template/Scripts/CharacterAbility/CharacterClimbQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Ultilities/VectorMathQx.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace SimpleCharacter {

using engine::Quaternion;
using engine::Vector3;

void CharacterClimbQx::Process() {
    if (isClimbing || !controller || !controller->Controller()) return;
    if ((controller->IsGrounded() && disableIfGrounded) || controller->disableGravity) return;
    Vector3 target;
    if (!ProbeLedge(target)) return;
    climbingPoint = target;
    Climb();
}

// Writes the point only on success.
bool CharacterClimbQx::ProbeHand(Vector3 origin, Vector3& point) const {
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(origin, ClimbConfig.RaycastRadius, Vector3::down, hit,
                                     ClimbConfig.RaycastDistance, ClimbConfig.Layer))
        return false;
    // Level ground has angle 0; with the default threshold a 30 degree slope passes and a 45
    // degree one does not.
    if (Vector3::Angle(hit.normal, Vector3::up) >= ClimbConfig.AngleThreshold) return false;
    point = hit.point;
    return true;
}

bool CharacterClimbQx::ProbeLedge(Vector3& target) const {
    const engine::Transform& visual = Graphic();
    const Vector3 position = transform().position();
    // Only the yaw is taken, so a tilted visual still probes level ahead.
    const Vector3 ahead = Quaternion::Euler(0.f, visual.eulerAngles().y, 0.f) * Vector3::forward;
    // With a capsule radius of 0.5 the defaults start 0.6 ahead and 2.5 up, and the sphere centres
    // travel down to 1.3 above the character's position.
    const Vector3 start = position + ahead * (ClimbConfig.RaycastZ + controller->Controller()->radius) +
                          Vector3(0.f, ClimbConfig.RaycastHeight, 0.f);
    const Vector3 side = SafeNormalized(Vector3::Cross(visual.forward(), Vector3::up));
    Vector3 left;
    Vector3 right;
    if (!ProbeHand(start + side * ClimbConfig.HandDistance, left)) return false;
    if (!ProbeHand(start - side * ClimbConfig.HandDistance, right)) return false;
    const Vector3 ledge = (left + right) * 0.5f;
    if (controller->CheckOverlapse(ledge, ClimbConfig.Layer)) return false;
    // The level direction from the character to the ledge; it pushes the target past the point
    // between the hands, further onto the surface.
    Vector3 away = ledge - position;
    away.y = 0.f;
    target = ledge + SafeNormalized(away) * ClimbConfig.TargetOffset;
    return true;
}

void CharacterClimbQx::Climb() {
    controller->BackToRoot();
    // The controller stays off while the tweens write the transform directly.
    controller->Deactive();
    isClimbing = true;

    const Vector3 position = transform().position();
    Vector3 back = position - climbingPoint;
    back.y = 0.f;
    const float distance = back.magnitude();
    Vector3 begin = position;
    // A character farther back than BeginOffset.z is first pulled in to that distance; a closer
    // one keeps its level position. The small limit avoids a division by zero.
    if (distance > ClimbConfig.BeginOffset.z && distance > 0.00001f)
        begin = climbingPoint + back / distance * ClimbConfig.BeginOffset.z;
    // A target at height 5 with the visual 1 below its parent gives 5 - 1.7 + 1 = 4.3.
    begin.y = climbingPoint.y - ClimbConfig.BeginOffset.y - Graphic().localPosition().y;
    OnStartClimb.Invoke();

    engine::Transform& self = transform();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::Tweens::Move(self, begin, 0.1f).SetEase(engine::Ease::Linear));
    sequence.Append(
        engine::Tweens::Move(self, climbingPoint, ClimbConfig.TimeDo).SetEase(engine::Ease::Linear));
    sequence.SetTarget(self);
    sequence.OnComplete([this] {
        // The state is restored before the event, so listeners find the climb over and can start
        // from an active controller.
        isClimbing = false;
        if (controller) controller->Active();
        OnFinishClimb.Invoke();
    });
    climbTween = sequence;
}

}  // namespace SimpleCharacter
