/*
 * Decides for each pointer test whether the graphic it filters may take the pointer, refusing
 * inside this rectangle so that what lies beneath can receive it. Each test also records its
 * result in the static IsInTutorialZone, which all holes share.
 */
#include "foundation/Packages/Extension/Tutorial/TutorialHoleController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace foundation {

engine::RectTransform& TutorialHoleController::rectTransform() {
    if (!m_RectTransform) m_RectTransform = &engine::RectTransform::Of(gameObject());
    return *m_RectTransform;
}

bool TutorialHoleController::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                                    const engine::Camera* eventCamera) const {
    if (!isActiveAndEnabled()) {
        // Cleared so that a hole switched off does not leave an old "inside" behind.
        IsInTutorialZone = false;
        return true;
    }
    // Fetched here because rectTransform() is not const; the mutable cache lets later tests skip
    // the lookup.
    if (!m_RectTransform) m_RectTransform = &engine::RectTransform::Of(gameObject());
    const bool inside = engine::RectTransformUtility::RectangleContainsScreenPoint(*m_RectTransform,
                                                                                   screenPoint, eventCamera);
    IsInTutorialZone = inside;
    return !inside;
}

}  // namespace foundation
