#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

// The hole of a click tutorial: the dark cover below it catches pointers everywhere but inside this
// rectangle, so only the taught button can be pressed.
class TutorialHoleController : public engine::Component, public engine::ICanvasRaycastFilter {
public:
    // Whether the last tested point lay inside the hole.
    static inline bool IsInTutorialZone = false;

    engine::RectTransform& rectTransform();
    // True (the cover takes the pointer) unless the point is inside the hole; always true while the
    // controller is inactive or disabled.
    bool IsRaycastLocationValid(engine::Vector2 screenPoint,
                                const engine::Camera* eventCamera) const override;

private:
    mutable engine::RectTransform* m_RectTransform = nullptr;
};

}  // namespace foundation
