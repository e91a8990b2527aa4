#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component on a raycast target's object, or above it, that narrows where the target catches pointers:
// the target is hit only where every enabled filter says the point is valid.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
