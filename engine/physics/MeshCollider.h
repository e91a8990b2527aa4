#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh in the object's space. A triangle's front is the side from which its vertices
// run clockwise; navigation treats front faces that look up as floor.
class MeshCollider : public Collider {
public:
    // Indices come in threes; an index outside the vertex list is refused with an error and the previous
    // mesh stays.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return meshVertices; }
    const std::vector<int>& triangles() const { return meshTriangles; }

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

private:
    std::vector<Vector3> meshVertices;
    std::vector<int> meshTriangles;
    int version = 0;
};

}  // namespace engine
