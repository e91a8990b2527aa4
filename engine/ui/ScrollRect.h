#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// Moves its content inside its viewport by dragging or by normalized position (0 = left/bottom edge of
// the content in view, 1 = right/top). Clamped content never leaves the viewport; elastic content may
// while dragged and settles back inside when released.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    bool isDragging() const { return dragging; }
    void StopMovement() {}

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
    };
    RectTransform& View() const;
    Bounds2 ContentInView() const;
    Bounds2 ViewBounds() const;
    void MoveContent(Vector2 delta);
    void Clamp();
    bool dragging = false;
};

}  // namespace engine
