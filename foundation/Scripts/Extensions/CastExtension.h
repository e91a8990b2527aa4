#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "foundation/Scripts/Extensions/CastResultData.h"

namespace foundation {

// Physics casts from a transform. Every cast overwrites and returns the one shared result, so read it
// before the next cast.
struct CastExtension {
    static CastResultData& Result();

    // position + up * offset.y + right * offset.x + forward * offset.z
    static engine::Vector3 GetStartPoint(const engine::Transform& target, engine::Vector3 offset);
    // `direction` is local to the target; trigger volumes are ignored.
    static CastResultData& RayCast(const engine::Transform& target, engine::Vector3 direction,
                                   engine::Vector3 offset, float distance, int layer = 0);
    // Trigger volumes are ignored when `ignoreTrigger`, else the physics default applies.
    static CastResultData& SphereCast(const engine::Transform& target, engine::Vector3 direction,
                                      engine::Vector3 offset, float radius, float distance, int layer = 0,
                                      bool ignoreTrigger = true);
    // Editor drawing of the casts above.
    static void DrawRay(const engine::Transform& target, engine::Vector3 direction, engine::Vector3 offset,
                        float distance, engine::Color color);
    static void DrawSphere(const engine::Transform& target, float radius, engine::Vector3 direction,
                           engine::Vector3 offset, float distance, engine::Color color);
};

}  // namespace foundation
