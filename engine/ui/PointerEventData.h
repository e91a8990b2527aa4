#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class GameObject;

// What a pointer handler is told: where the pointer is and what it pressed or drags.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;  // wheel steps: y > 0 turned away from the user, x > 0 tilted right
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerPress;  // the object that took the press (or will take the click)
    Ref<GameObject> pointerDrag;   // the object that takes drag events
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    float clickTime = 0.f;  // unscaled
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
