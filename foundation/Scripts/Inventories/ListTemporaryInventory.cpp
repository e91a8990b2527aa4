/*
 * Pays or gives a list of bundles by passing each call on to them in list order, with no rollback;
 * both checks stop at the first bundle that falls short.
 */
#include "foundation/Scripts/Inventories/ListTemporaryInventory.h"

namespace foundation {

bool ListTemporaryInventory::HasEnoughQuantities() const {
    for (const auto& bundle : Temporaries) {
        if (!bundle.HasEnoughQuantity()) return false;
    }
    return true;
}

void ListTemporaryInventory::AddQuantity() const {
    for (const auto& bundle : Temporaries) bundle.AddQuantity();
}

void ListTemporaryInventory::SubtractQuantity() const {
    for (const auto& bundle : Temporaries) bundle.SubtractQuantity();
}

std::shared_ptr<InventoryData> ListTemporaryInventory::GetNotEnoughInventory() const {
    for (const auto& bundle : Temporaries) {
        if (!bundle.HasEnoughQuantity()) return bundle.Data;
    }
    return nullptr;
}

}  // namespace foundation
