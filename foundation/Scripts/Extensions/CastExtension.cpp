/*
 * Turns offsets and directions given relative to a transform into world-space physics casts, and
 * draws the same geometry as gizmos. Casts and drawings share GetStartPoint and
 * TransformDirection, so a drawn shape matches a cast given the same arguments. Both casts write
 * into the single object behind Result(), so references kept from two casts refer to the same
 * data.
 */
#include "foundation/Scripts/Extensions/CastExtension.h"

#include "engine/physics/Physics.h"
#include "foundation/Scripts/Extensions/GizmosExtension.h"

namespace foundation {

CastResultData& CastExtension::Result() {
    static CastResultData shared;
    return shared;
}

engine::Vector3 CastExtension::GetStartPoint(const engine::Transform& target, engine::Vector3 offset) {
    // The offset follows the target's rotation: (0, 1, 0) starts one unit along its own up axis,
    // not the world's.
    return target.position() + target.up() * offset.y + target.right() * offset.x +
           target.forward() * offset.z;
}

CastResultData& CastExtension::RayCast(const engine::Transform& target, engine::Vector3 direction,
                                       engine::Vector3 offset, float distance, int layer) {
    CastResultData& result = Result();
    // The shared object still holds the previous cast's hit, so it is cleared first and a miss
    // cannot leave old data behind.
    result.Hit = {};
    result.IsHit =
        engine::Physics::Raycast(GetStartPoint(target, offset), target.TransformDirection(direction),
                                 result.Hit, distance, layer, engine::QueryTriggerInteraction::Ignore);
    return result;
}

CastResultData& CastExtension::SphereCast(const engine::Transform& target, engine::Vector3 direction,
                                          engine::Vector3 offset, float radius, float distance, int layer,
                                          bool ignoreTrigger) {
    CastResultData& result = Result();
    result.Hit = {};
    result.IsHit = engine::Physics::SphereCast(
        GetStartPoint(target, offset), radius, target.TransformDirection(direction), result.Hit, distance,
        layer,
        ignoreTrigger ? engine::QueryTriggerInteraction::Ignore : engine::QueryTriggerInteraction::UseGlobal);
    return result;
}

void CastExtension::DrawRay(const engine::Transform& target, engine::Vector3 direction,
                            engine::Vector3 offset, float distance, engine::Color color) {
    const engine::Vector3 start = GetStartPoint(target, offset);
    GizmosExtension::DrawLine(start, start + target.TransformDirection(direction) * distance, color);
}

void CastExtension::DrawSphere(const engine::Transform& target, float radius, engine::Vector3 direction,
                               engine::Vector3 offset, float distance, engine::Color color) {
    // The capsule covers the sphere's whole sweep, from its centre at the start to its centre
    // after `distance` along the turned direction.
    const engine::Vector3 start = GetStartPoint(target, offset);
    GizmosExtension::DrawCapsule(start, start + target.TransformDirection(direction) * distance, radius,
                                 color);
}

}  // namespace foundation
