/*
 * Guards access to a line's points by index: a bad write is logged and dropped, while a bad read
 * quietly gives the origin.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine {

// A negative count is taken as 0, since the cast to size_t would turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("Line renderer of '{}': position {} is outside 0..{}", name(), index,
                              positionCount() - 1);
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return positions[static_cast<size_t>(index)];
}

}  // namespace engine
