#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// The rectangle of a UI object, beside its Transform. Anchors are fractions of the parent's rectangle;
// the pivot is a fraction of this one. The Transform stays the truth for position: the anchored position
// is the pivot's offset from the anchor reference point, read from and written to the local position,
// so moving the Transform directly moves the rectangle too. Resizing a rectangle keeps the anchored
// positions of everything below it, as if every child were laid out again.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // The object's rectangle, added when it has none.
    static RectTransform& Of(GameObject& object);
    static RectTransform* Find(const Transform& transform);

    Vector2 anchorMin() const { return minAnchor; }
    Vector2 anchorMax() const { return maxAnchor; }
    Vector2 pivot() const { return pivotPoint; }
    Vector2 sizeDelta() const { return size; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetSizeWithCurrentAnchors(Axis axis, float value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    // Edges of the rectangle relative to the anchor corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // In local space: the pivot is the origin.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    RectTransform* parentRect() const;

private:
    friend class Canvas;
    // A root canvas: anchored at its own origin, sized to the screen.
    void FitToScreen(Vector2 screenSize);
    Rect ParentRect() const;
    Vector2 AnchorReference() const;
    // Runs `change` keeping the anchored positions of this rectangle and all below it.
    template <typename Change>
    void Reshape(Change&& change);

    Vector2 minAnchor{0.5f, 0.5f};
    Vector2 maxAnchor{0.5f, 0.5f};
    Vector2 pivotPoint{0.5f, 0.5f};
    Vector2 size{100.f, 100.f};
};

}  // namespace engine
