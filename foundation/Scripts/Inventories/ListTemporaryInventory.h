#pragma once

#include <memory>
#include <vector>

#include "foundation/Scripts/Inventories/TemporaryInventory.h"

namespace foundation {

// Several bundles paid or given together, in list order.
struct ListTemporaryInventory {
    std::vector<TemporaryInventory> Temporaries;

    // True for an empty list.
    bool HasEnoughQuantities() const;
    void AddQuantity() const;
    // Skips the bundles that lack enough, so a partial payment is possible: check HasEnoughQuantities first.
    void SubtractQuantity() const;
    // The item of the first bundle that lacks enough; null when every bundle has enough.
    std::shared_ptr<InventoryData> GetNotEnoughInventory() const;

    void Deserialize(const engine::DataReader& reader) { reader.Read("Temporaries", Temporaries); }
};

}  // namespace foundation
