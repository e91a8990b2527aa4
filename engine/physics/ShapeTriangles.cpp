/*
 * Appends world-space triangles for boxes and capsules to the caller's vertex and index lists,
 * keeping what they already hold. Each shape notes the vertex count before adding its own
 * vertices, and its indices are offset by that base. Triangles then pass through one helper that
 * settles their winding from a point inside the shape, so the vertices must be in the list first.
 */
#include "engine/physics/ShapeTriangles.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {
namespace {
// Compares the triangle's normal with the direction from `inside` to its centroid and swaps two
// corners if they oppose. This relies on a convex shape, and it also corrects the winding when a
// matrix mirrors the box.
void AddOutwardTriangle(std::vector<Vector3>& vertices, std::vector<int>& indices, int base, int a, int b,
                        int c, Vector3 inside) {
    const Vector3 va = vertices[static_cast<size_t>(base + a)];
    const Vector3 vb = vertices[static_cast<size_t>(base + b)];
    const Vector3 vc = vertices[static_cast<size_t>(base + c)];
    const Vector3 n = Vector3::Cross(vb - va, vc - va);
    const Vector3 out = (va + vb + vc) / 3.f - inside;
    if (Vector3::Dot(n, out) < 0.f) std::swap(b, c);
    indices.push_back(base + a);
    indices.push_back(base + b);
    indices.push_back(base + c);
}
}  // namespace

void AppendBoxTriangles(const Matrix4x4& localToWorld, Vector3 center, Vector3 size,
                        std::vector<Vector3>& vertices, std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign on x, y and z: corner 5 is (+x, -y, +z).
        const Vector3 corner(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        vertices.push_back(localToWorld.MultiplyPoint3x4(center + corner));
    }
    const Vector3 inside = localToWorld.MultiplyPoint3x4(center);
    // Corners run around each face's edge, so the split along the first and third gives two
    // triangles that do not overlap.
    static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        AddOutwardTriangle(vertices, indices, base, f[0], f[1], f[2], inside);
        AddOutwardTriangle(vertices, indices, base, f[0], f[2], f[3], inside);
    }
}

void AppendCapsuleTriangles(Vector3 worldCenter, const Matrix4x4& rotation, float radius, float height,
                            int direction, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    constexpr int kSegments = 12;
    constexpr int kRings = 4;  // per hemisphere
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
    // gives 0, leaving a sphere.
    const float half = std::max(height * 0.5f - radius, 0.f);
    const auto axisPoint = [&](float along, float ringRadius, float angle) {
        const float c = std::cos(angle) * ringRadius, s = std::sin(angle) * ringRadius;
        Vector3 local;
        if (direction == 0)
            local = {along, c, s};
        else if (direction == 2)
            local = {c, s, along};
        else
            local = {c, along, s};
        return worldCenter + rotation.MultiplyVector(local);
    };
    const int base = static_cast<int>(vertices.size());
    // Rings from the bottom pole to the top pole; the two equator rings sit at -half and +half.
    std::vector<std::pair<float, float>> rings;  // (along, ring radius)
    // The angle climbs from -90 to 0 degrees here and from 0 to 90 in the next loop, so the band
    // between the two equator rings forms the cylinder wall.
    for (int r = 0; r <= kRings; ++r) {
        const float a = -Mathf::PI / 2.f + Mathf::PI / 2.f * static_cast<float>(r) / kRings;
        rings.emplace_back(-half + std::sin(a) * radius, std::cos(a) * radius);
    }
    for (int r = 0; r <= kRings; ++r) {
        const float a = Mathf::PI / 2.f * static_cast<float>(r) / kRings;
        rings.emplace_back(half + std::sin(a) * radius, std::cos(a) * radius);
    }
    for (const auto& [along, ringRadius] : rings) {
        for (int s = 0; s < kSegments; ++s) {
            vertices.push_back(
                axisPoint(along, ringRadius, 2.f * Mathf::PI * static_cast<float>(s) / kSegments));
        }
    }
    const int ringCount = static_cast<int>(rings.size());
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            // The modulo joins the last segment back to the first: after s = 11 comes 0.
            const int a = r * kSegments + s, b = r * kSegments + (s + 1) % kSegments;
            const int c = (r + 1) * kSegments + s, d = (r + 1) * kSegments + (s + 1) % kSegments;
            // A pole ring's vertices coincide, so the triangle with two corners on it is skipped,
            // leaving one per segment there. The threshold stands in for zero because the computed
            // cosine at a pole may not be exactly 0.
            if (rings[static_cast<size_t>(r)].second > 1e-5f)
                AddOutwardTriangle(vertices, indices, base, a, b, d, worldCenter);
            if (rings[static_cast<size_t>(r + 1)].second > 1e-5f)
                AddOutwardTriangle(vertices, indices, base, a, d, c, worldCenter);
        }
    }
}

}  // namespace engine::detail
