#pragma once

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// Appends the triangles of simple convex shapes in world space, each wound clockwise seen from
// outside (its cross product points out), as navigation baking expects.
void AppendBoxTriangles(const Matrix4x4& localToWorld, Vector3 center, Vector3 size,
                        std::vector<Vector3>& vertices, std::vector<int>& indices);
// A capsule with its axis along `direction` (0 x, 1 y, 2 z); a sphere is a capsule of height 2 * radius.
void AppendCapsuleTriangles(Vector3 worldCenter, const Matrix4x4& rotation, float radius, float height,
                            int direction, std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace engine::detail
