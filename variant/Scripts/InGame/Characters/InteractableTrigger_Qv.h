#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Characters/InteractableObject_Qv.h"

namespace variant {

// A trigger volume that keeps the list of the interactable objects inside it, each once.
class InteractableTrigger_Qv : public engine::Component {
public:
    std::vector<engine::Ref<InteractableObject_Qv>> detectedObjects;

    bool HasObject() const { return !detectedObjects.empty(); }
    void RemoveObj(const InteractableObject_Qv& obj);
    void Clear() { detectedObjects.clear(); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace variant
