#pragma once

#include <btBulletCollisionCommon.h>
#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// The Bullet shape of a box, sphere or capsule description; null for a mesh. Degenerate sizes become tiny
// shapes rather than invalid ones.
std::unique_ptr<btConvexShape> BuildConvexShape(const ColliderShape& description);

}  // namespace engine::detail
