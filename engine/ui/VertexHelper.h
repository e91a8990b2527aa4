#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The mesh of one UI graphic as it is being built or rewritten: vertices and the triangles over them.
// A mesh effect reads and rewrites the vertices in place, or rebuilds the whole list.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(indices.size()); }

    void Clear();
    void AddVert(const UIVertex& vertex);
    void AddTriangle(int a, int b, int c);
    // Four corners in order around the quad, as two triangles (0, 1, 2) and (2, 3, 0). Rectangles start
    // at the bottom left, a text's glyphs at the top left.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    // An index outside 0..currentVertCount-1 is ignored (logged): effects are content code.
    UIVertex GetUIVertex(int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    const std::vector<UIVertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }

private:
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

}  // namespace engine
