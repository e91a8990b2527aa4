/*
 * Checks, adds or consumes a set amount of one item through its shared data.
 */
#include "foundation/Scripts/Inventories/TemporaryInventory.h"

namespace foundation {

bool TemporaryInventory::HasEnoughQuantity() const { return Data && Data->Quantity() >= Quantity; }

void TemporaryInventory::AddQuantity() const {
    if (Data) Data->AddQuantity(Quantity);
}

void TemporaryInventory::SubtractQuantity() const {
    // The check also proves that Data is not null.
    if (HasEnoughQuantity()) Data->TryConsume(Quantity);
}

}  // namespace foundation
