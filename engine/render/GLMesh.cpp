/*
 * Builds indexed triangle meshes in memory and uploads them to GPU buffers. The shape factories
 * fill a vertex list and an index list, the round shapes through one shared ring generator, and
 * pass them to the constructor. The constructor evens out the winding before it uploads, so a
 * factory may list a triangle's corners in either direction as long as its normals point outwards.
 * Construction, drawing and destruction call GL directly and need a current context.
 */
#include "engine/render/GLMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
// Must stay even, because kRings / 2 is taken as the equator. With 17 the halves would meet at row
// 8 of 17, above the equator, and the caps would part in the wrong place.
constexpr int kRings = 16;
constexpr int kSegments = 24;

// Rings of a sphere of `radius` from `fromRing` to `toRing` (0 at the top pole, kRings at the bottom),
// moved up or down by `lift` above and below the equator: a sphere with lift 0, a capsule's caps else.
void AddRings(std::vector<GLMesh::Vertex>& vertices, std::vector<uint32_t>& indices, float radius,
              float lift) {
    // Indices count from the vertices already in the list, so rings can be appended to other
    // geometry.
    const auto first = static_cast<uint32_t>(vertices.size());
    // The equator appears twice, once per half, so the caps can part.
    std::vector<float> polar;
    for (int r = 0; r <= kRings / 2; ++r) polar.push_back(Mathf::PI * static_cast<float>(r) / kRings);
    for (int r = kRings / 2; r <= kRings; ++r) polar.push_back(Mathf::PI * static_cast<float>(r) / kRings);
    for (size_t r = 0; r < polar.size(); ++r) {
        const float theta = polar[r];
        // With 16 rings `polar` has 18 rows: 0 to 8 are the upper half and move up, 9 to 17 the
        // lower half and move down. Rows 8 and 9 are the two equators.
        const float offset = r <= kRings / 2 ? lift : -lift;
        // Runs one past the last segment, so each row has 25 vertices and the last lies on the
        // first. The index loop can then use s + 1 without wrapping round.
        for (int s = 0; s <= kSegments; ++s) {
            const float phi = 2.f * Mathf::PI * static_cast<float>(s) / kSegments;
            const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi)};
            vertices.push_back({{n.x * radius, n.y * radius + offset, n.z * radius}, n});
        }
    }
    const auto rows = static_cast<uint32_t>(polar.size());
    const uint32_t stride = kSegments + 1;
    // Joins each row to the next, the two equators included. That middle band is the capsule's
    // straight wall, and has no area when lift is 0.
    for (uint32_t r = 0; r + 1 < rows; ++r) {
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = first + r * stride + s;
            const uint32_t b = a + stride;
            indices.insert(indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}
}  // namespace

// Takes the indices by value because it reorders them before the upload; the caller's list keeps
// its order.
GLMesh::GLMesh(const std::vector<Vertex>& vertices, std::vector<uint32_t> indices)
    : count(static_cast<GLsizei>(indices.size())) {
    // One winding for every outward face, so back faces can be culled: in this left-handed space a face
    // turned to the viewer runs counter-clockwise on screen when its edges' cross product points away
    // from its normal.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
        // Quad(2) starts with the edges (1, 0, 0) and (1, 1, 0), whose cross product (0, 0, 1)
        // lies along the normal, so 0, 1, 2 becomes 0, 2, 1. Triangles without area, as at the
        // poles, give 0 and stay as they are.
        if (Vector3::Dot(face, a.normal + b.normal + c.normal) > 0.f)
            std::swap(indices[i + 1], indices[i + 2]);
    }
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound first; Draw then needs to bind
    // only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The pointer calls capture the buffer bound to GL_ARRAY_BUFFER at this moment. Locations 0
    // and 1 are what a vertex shader must use for position and normal.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    // Unbound so that a later element buffer binding elsewhere does not change this mesh.
    glBindVertexArray(0);
}

GLMesh::~GLMesh() {
    glDeleteBuffers(1, &ebo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

void GLMesh::Draw() const {
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

// Uses 24 vertices rather than 8, since each corner needs a separate normal for each of its three
// faces.
std::unique_ptr<GLMesh> GLMesh::Box() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.f, 1.f}) {
            Vector3 n;
            n[axis] = sign;
            // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x).
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            const auto first = static_cast<uint32_t>(vertices.size());
            for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
                Vector3 p = n * 0.5f;
                p[u] = a;
                p[v] = b;
                vertices.push_back({p, n});
            }
            // Both signs use the same corner order, which suits only one of two opposite faces;
            // the constructor flips the triangles of the positive side.
            indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        }
    }
    return std::make_unique<GLMesh>(vertices, indices);
}

std::unique_ptr<GLMesh> GLMesh::Sphere() {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    AddRings(vertices, indices, 0.5f, 0.f);
    return std::make_unique<GLMesh>(vertices, indices);
}

std::unique_ptr<GLMesh> GLMesh::Quad(int normalAxis) {
    normalAxis = std::clamp(normalAxis, 0, 2);
    Vector3 n;
    n[normalAxis] = 1.f;
    const int u = (normalAxis + 1) % 3;
    const int v = (normalAxis + 2) % 3;
    std::vector<Vertex> vertices;
    for (const auto& [a, b] : {std::pair{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
        Vector3 p;
        p[u] = a;
        p[v] = b;
        vertices.push_back({p, n});
    }
    return std::make_unique<GLMesh>(vertices, std::vector<uint32_t>{0, 1, 2, 2, 3, 0});
}

std::unique_ptr<GLMesh> GLMesh::Capsule(float radius, float height) {
    radius = std::max(radius, 0.001f);
    // Half the length of the straight part. Radius 0.5 and height 2 give 0.5, so the top pole is
    // at 0.5 + 0.5 = 1. A height below the diameter gives 0, which leaves a sphere.
    const float lift = std::max(0.f, height * 0.5f - radius);
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    AddRings(vertices, indices, radius, lift);
    return std::make_unique<GLMesh>(vertices, indices);
}

}  // namespace engine
