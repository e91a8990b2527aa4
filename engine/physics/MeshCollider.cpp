/*
 * Checks and stores a triangle mesh, describes it to the collision world and appends it in world
 * space for other users.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogErrorFormat("Mesh collider of '{}': {} indices do not make whole triangles", name(),
                              triangles.size());
        return false;
    }
    // Every index is checked before anything is stored, so a refused mesh leaves the old one
    // whole.
    for (int i : triangles) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            Debug::LogErrorFormat("Mesh collider of '{}': index {} is outside the {} vertices", name(), i,
                                  vertices.size());
            return false;
        }
    }
    meshVertices = std::move(vertices);
    meshTriangles = std::move(triangles);
    // The description identifies the mesh by this object's address, which never changes, so the
    // version is what tells new data from old.
    ++version;
    ShapeChanged();
    return true;
}

detail::ColliderShape MeshCollider::Shape() const {
    detail::ColliderShape shape;
    shape.kind = detail::ColliderShape::Kind::Mesh;
    shape.mesh = this;
    shape.meshVersion = version;
    shape.meshScale = transform().lossyScale();
    return shape;
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    // Taken before the vertices are added: with 8 already in the list, this mesh's index 2 becomes
    // 10.
    const int base = static_cast<int>(vertices.size());
    const Matrix4x4 m = transform().localToWorldMatrix();
    for (const Vector3& v : meshVertices) vertices.push_back(m.MultiplyPoint3x4(v));
    for (int i : meshTriangles) indices.push_back(base + i);
}

}  // namespace engine
