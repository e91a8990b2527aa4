/*
 * Ages and extends a moving object's list of trail points on each LateUpdate, and hands out single
 * points by index with a bounds check.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("Trail renderer of '{}': position {} is outside 0..{}", name(), index,
                              positionCount() - 1);
        return Vector3::zero;
    }
    return points[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Expiry runs first: once the last old point goes, the empty list lets a new one start even if
    // the object has not moved.
    std::erase_if(points, [&](const Point& p) { return now - p.born > time; });
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points.empty() || Vector3::Distance(points.back().position, here) >= minVertexDistance) {
        points.push_back({here, now});
    }
}

}  // namespace engine
