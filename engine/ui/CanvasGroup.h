#pragma once

#include "engine/core/Component.h"

namespace engine {

// Fades and gates a UI subtree: alpha multiplies down the hierarchy; a non-interactable group makes
// the selectables below it ignore input; a group that does not block raycasts lets pointers through.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the walk up the hierarchy at this group.
    bool ignoreParentGroups = false;

    // The combined state of every group from `object` up.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
