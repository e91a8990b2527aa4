#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IInitializePotentialDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// Moves its content inside its viewport by dragging or by normalized position (0 = left/bottom edge of
// the content in view, 1 = right/top). Clamped content never leaves the viewport; elastic content may
// while dragged and settles back inside when released. A wheel step moves the content `scrollSensitivity`
// canvas units; a view that scrolls one way only takes the wheel's larger axis as its own.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float scrollSensitivity = 1.f;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    bool isDragging() const { return dragging; }
    void StopMovement() {}

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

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
