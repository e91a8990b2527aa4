#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Pointer input for the UI, for the input system and for tests: positions are screen pixels from the
// bottom-left corner. Events are delivered inside the call.
class UIEvents {
public:
    static void PointerDown(int pointerId, Vector2 screenPosition);
    static void PointerMove(int pointerId, Vector2 screenPosition);
    static void PointerUp(int pointerId, Vector2 screenPosition);
    // A wheel turned over the point (see PointerEventData::scrollDelta).
    static void Scroll(Vector2 screenPosition, Vector2 scrollDelta, int pointerId = 0);
    // A press and release at one point.
    static void Click(Vector2 screenPosition, int pointerId = 0);
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    static bool IsPointerOverUI(Vector2 screenPosition);
};

}  // namespace engine
