/*
 * Maintains the detected list from the trigger's enter and exit events; RemoveObj takes an object
 * out, whether an exit or other code asks for it.
 */
#include "variant/Scripts/InGame/Characters/InteractableTrigger_Qv.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace variant {

void InteractableTrigger_Qv::OnTriggerEnter(engine::Collider& other) {
    auto* obj = other.GetComponent<InteractableObject_Qv>();
    if (!obj) return;
    // An object with several colliders can enter more than once; the check keeps it to one entry,
    // so a single erase removes it.
    if (std::none_of(detectedObjects.begin(), detectedObjects.end(),
                     [obj](const auto& o) { return o.get() == obj; }))
        detectedObjects.emplace_back(obj);
}

void InteractableTrigger_Qv::OnTriggerExit(engine::Collider& other) {
    if (auto* obj = other.GetComponent<InteractableObject_Qv>()) RemoveObj(*obj);
}

void InteractableTrigger_Qv::RemoveObj(const InteractableObject_Qv& obj) {
    const auto it = std::find_if(detectedObjects.begin(), detectedObjects.end(),
                                 [&obj](const auto& o) { return o.get() == &obj; });
    if (it != detectedObjects.end()) detectedObjects.erase(it);
}

}  // namespace variant
