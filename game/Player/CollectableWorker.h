#pragma once

#include <string>

#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace engine {
class Transform;
}

namespace game {

// What a carrier asks of the pooled worker it holds. The worker entity answers with its own slot, theft
// and field rules, so the carry slot needs nothing of houses or of the field.
class CollectableWorker : public foundation::RecyclableObject {
public:
    // Parented under `slot` with its local pose reset, and marked collected.
    virtual void EnterSlot(engine::Transform& slot) = 0;
    // It was taken from a house slot it can go back to.
    virtual bool HasCurrentSlot() const = 0;
    // Its theft is complete: the carrier owns it.
    virtual bool BeStealed() const = 0;
    virtual void BackToLastSlot() = 0;
    // The carrier left the steal zone with it: the theft is complete.
    virtual void StealSuccess() {}
    // Put back on the field at `target`'s height and rotation, collectable again.
    virtual void BeDrop(engine::Transform& target) = 0;
    // The ID of its worker data, for the drop event.
    virtual std::string DataID() const = 0;
};

}  // namespace game
