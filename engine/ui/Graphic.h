#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour over its rectangle. A raycast target catches pointers over its
// rectangle (while it is enabled, active and not under a group that lets raycasts through).
class Graphic : public Component {
public:
    Color color = Color::white;
    bool raycastTarget = true;
    // Drawn with this material instead of the default UI one when set; a sprite keeps its own slot.
    std::shared_ptr<Material> material;

    RectTransform& rectTransform();
    const RectTransform& rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // Alpha with the canvas groups above applied.
    float EffectiveAlpha() const;

protected:
    void Awake() override;
};

}  // namespace engine
