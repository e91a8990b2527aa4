#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn through its positions (state only: nothing is drawn headless).
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.f;
    float endWidth = 1.f;
    Color startColor{1.f, 1.f, 1.f, 1.f};
    Color endColor{1.f, 1.f, 1.f, 1.f};

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    // An index outside 0..positionCount-1 is refused with an error.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    const std::vector<Vector3>& GetPositions() const { return positions; }

private:
    std::vector<Vector3> positions;
};

}  // namespace engine
