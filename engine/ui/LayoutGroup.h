#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Places the active children of its object. Layout runs once a frame after LateUpdate and at once on
// LayoutRebuilder::ForceRebuildLayoutImmediate; a placed child is anchored to the top-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;
    // The size the content asks for (padding included), for a fitter on the same object.
    virtual Vector2 PreferredSize() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
    std::vector<RectTransform*> LayoutChildren() const;
    static Vector2 PreferredSizeOf(RectTransform& child);
    // Fractions (0, 0.5, 1) of the free space put before the content on each axis.
    Vector2 AlignmentFraction() const;
    // Sets the child's top-left corner at (x, y) down from the top-left of this rectangle.
    void Place(RectTransform& child, float x, float y, Vector2 size) const;
};

}  // namespace engine
