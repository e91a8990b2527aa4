/*
 * Reads the quantity from the preference store on each call instead of caching it, so objects with
 * the same ID see the same number. Changes save first and raise the event afterwards, so a
 * listener that reads Quantity gets the new value.
 */
#include "foundation/Scripts/Inventories/InventoryData.h"

#include <algorithm>
#include <climits>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

namespace foundation {

namespace {
// Saved quantities stay within int; a sum past the edge stops at it instead of wrapping.
int ClampedSum(int a, int b) {
    // Added in 64 bits: INT_MAX + 1 is held exactly, then cut back to INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
}  // namespace

int InventoryData::Quantity() const {
    return PlayerPrefsExtension::GetInt(QuantityKey(), defaultQuantity, 0, PlayerPrefsExtension::kMaxCount);
}

void InventoryData::SaveQuantity(int quantity) { engine::PlayerPrefs::SetInt(QuantityKey(), quantity); }

void InventoryData::AddQuantity(int quantity) {
    SaveQuantity(ClampedSum(Quantity(), quantity));
    OnChangeQuantity.Invoke(*this, true);
}

void InventoryData::SetQuantity(int quantity) {
    SaveQuantity(quantity);
    OnChangeQuantity.Invoke(*this, true);
}

bool InventoryData::TryConsume(int quantity) {
    const int before = Quantity();
    if (before < quantity) return false;
    SaveQuantity(ClampedSum(before, -quantity));
    // The hook comes before the event because LimitedInventory restarts its refill time here, and
    // a listener such as LimitedInventoryBar reads that time through Refill.
    OnComsume(before);
    OnChangeQuantity.Invoke(*this, false);
    return true;
}

void InventoryData::OnComsume(int /*before*/) {}

void InventoryData::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("defaultQuantity", defaultQuantity);
}

}  // namespace foundation
