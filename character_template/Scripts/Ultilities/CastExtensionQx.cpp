/*
 * Carries casts described in a transform's own axes into the world and hands them to the physics
 * queries. The start comes from `GetStartPoint`, the configured direction is turned to world space
 * unless the caller passes one, and the hit is returned in a fresh record. `GetLine` uses the same
 * start and direction as `RayCast`, so a line drawn from it shows what that cast covers.
 */
#include "character_template/Scripts/Ultilities/CastExtensionQx.h"

#include "engine/physics/Physics.h"

namespace SimpleCharacter {

using engine::Physics;
using engine::Quaternion;
using engine::Vector3;

// Steps along the target's own axes, so the offset turns with it: for an unrotated target at (2,
// 0, 3), an offset of (0, 1, 0) gives (2, 1, 3).
Vector3 CastExtensionQx::GetStartPoint(const engine::Transform& target, Vector3 offset) {
    return target.position() + target.right() * offset.x + target.up() * offset.y +
           target.forward() * offset.z;
}

CastResultData CastExtensionQx::RayCast(const engine::Transform& target, const CastConfig& config) {
    CastResultData result;
    result.IsHit = Physics::Raycast(GetStartPoint(target, config.StartOffset),
                                    target.TransformDirection(config.Direction()), result.Hit,
                                    config.Distance, config.Layer, config.TriggerInteraction());
    return result;
}

CastResultData CastExtensionQx::SphereCast(const engine::Transform& target, const SphereCastConfig& config) {
    CastResultData result;
    result.IsHit = Physics::SphereCast(GetStartPoint(target, config.StartOffset), config.Radius,
                                       target.TransformDirection(config.Direction()), result.Hit,
                                       config.Distance, config.Layer, config.TriggerInteraction());
    return result;
}

CastResultData CastExtensionQx::BoxCast(const engine::Transform& target, const BoxCastConfig& config) {
    CastResultData result;
    // The query takes half extents, so a `BoxSize` of 1 reaches 0.5 to each side of the centre.
    // The box is turned by the same angles as the direction, which keeps its forward axis along
    // the cast.
    result.IsHit = Physics::BoxCast(GetStartPoint(target, config.StartOffset), config.BoxSize / 2.f,
                                    target.TransformDirection(config.Direction()), result.Hit,
                                    target.rotation() * Quaternion::Euler(config.Angle), config.Distance,
                                    config.Layer, config.TriggerInteraction());
    return result;
}

// Here `direction` is in world space and used as given: `config.Angle` has no effect, and the box
// is turned to face along `direction`. Only the start offset still follows the target's axes.
CastResultData CastExtensionQx::BoxCast(const engine::Transform& target, Vector3 direction,
                                        const BoxCastConfig& config) {
    CastResultData result;
    result.IsHit = Physics::BoxCast(GetStartPoint(target, config.StartOffset), config.BoxSize / 2.f,
                                    direction, result.Hit, Quaternion::LookRotation(direction),
                                    config.Distance, config.Layer, config.TriggerInteraction());
    return result;
}

std::pair<Vector3, Vector3> CastExtensionQx::GetLine(const engine::Transform& target,
                                                     const CastConfig& config) {
    const Vector3 start = GetStartPoint(target, config.StartOffset);
    // The full reach, whether or not something is in the way; no query is run.
    return {start, start + target.TransformDirection(config.Direction()) * config.Distance};
}

}  // namespace SimpleCharacter
