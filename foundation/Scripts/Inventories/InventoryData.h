#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace foundation {

// A countable item whose quantity lives in the preference store under "INVENTORY_QUANTITIES" + ID.
class InventoryData : public BaseData {
public:
    static constexpr const char* kQuantityKey = "INVENTORY_QUANTITIES";

    int defaultQuantity = 0;

    // Raised after every change: true for additions and settings, false for consumption.
    static inline engine::Event<InventoryData&, bool> OnChangeQuantity;

    // The saved quantity, defaultQuantity before anything is saved.
    int Quantity() const;
    // Writes the saved quantity without raising OnChangeQuantity.
    void SaveQuantity(int quantity);

    void AddQuantity(int quantity);
    void SetQuantity(int quantity);
    // False, changing nothing, when fewer than `quantity` are saved.
    bool TryConsume(int quantity);

    void Deserialize(const engine::DataReader& reader) override;

protected:
    // Runs after a successful consumption; `before` is the quantity it started from.
    virtual void OnComsume(int before);

    std::string QuantityKey() const { return kQuantityKey + ID; }
};

}  // namespace foundation
