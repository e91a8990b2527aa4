#pragma once

#include <memory>

#include "foundation/Scripts/Datas/QuantityData.h"
#include "foundation/Scripts/Inventories/InventoryData.h"

namespace foundation {

// An item with an amount: a price to pay or a reward to give. A bundle without an item has nothing and
// gives nothing.
struct TemporaryInventory : QuantityData<std::shared_ptr<InventoryData>> {
    bool HasEnoughQuantity() const;
    void AddQuantity() const;
    // Consumes the amount only when there is enough.
    void SubtractQuantity() const;
};

}  // namespace foundation
