#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Base of the storages that hang items on a point of a body: the items follow `slot`, or the storage's
// own transform while no slot is set.
class ItemStorageBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> slot;

    engine::Transform& Slot() const { return slot ? *slot : transform(); }
    void SetNewSlot(engine::Transform* newSlot) {
        slot = newSlot;
        UpdateSlot();
    }
    void ClearSlot() { SetNewSlot(nullptr); }

    virtual void UpdateSlot() = 0;
};

}  // namespace game
