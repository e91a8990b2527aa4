/*
 * Builds a UI mesh as a vertex list plus an index list, three indices to a triangle. AddTriangle
 * checks indices against the vertices present at that moment, so corners go in before the
 * triangles over them. Indices already stored stay in range, because Clear, which alone removes
 * vertices, empties both lists.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Debug.h"

namespace engine {

void VertexHelper::Clear() {
    vertices.clear();
    indices.clear();
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int count = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
        Debug::LogError("[VertexHelper] triangle names a vertex the mesh does not have");
        return;
    }
    indices.insert(indices.end(),
                   {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
}

// The count is read before the corners go in: with 4 vertices present the triangles become (4, 5,
// 6) and (6, 7, 4).
void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int first = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

UIVertex VertexHelper::GetUIVertex(int index) const {
    if (index < 0 || index >= currentVertCount()) {
        Debug::LogError("[VertexHelper] no vertex " + std::to_string(index));
        // The caller gets a default white vertex, not a failure it can test for.
        return {};
    }
    return vertices[static_cast<size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    if (index < 0 || index >= currentVertCount()) {
        Debug::LogError("[VertexHelper] no vertex " + std::to_string(index));
        return;
    }
    vertices[static_cast<size_t>(index)] = vertex;
}

}  // namespace engine
