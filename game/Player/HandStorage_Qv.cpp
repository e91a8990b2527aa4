/*
 * Swaps pooled weapons in a hand: the old one is recycled before the new one is spawned under the
 * slot, and a slot change reparents the weapon already held.
 */
#include "game/Player/HandStorage_Qv.h"

#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Player/WeaponData_Qv.h"

namespace game {

void HandStorage_Qv::Hold(const WeaponData_Qv* weapon) {
    if (!weapon) return;
    ClearItems();
    HoldingItem = foundation::PoolObjects::Ins().Spawn<Weapon_Qv>(weapon->Template, &Slot());
    if (HoldingItem) HjExtension::TransformExtension::ResetLocalSize(HoldingItem->transform());
}

void HandStorage_Qv::ClearItems() {
    if (HoldingItem) HoldingItem->Recycle();
    // Dropped together with the recycling, so a pooled weapon is not used through this reference.
    HoldingItem.reset();
}

void HandStorage_Qv::UpdateSlot() {
    if (!HoldingItem) return;
    HoldingItem->transform().SetParent(Slot());
    HjExtension::TransformExtension::ResetLocalSize(HoldingItem->transform());
}

}  // namespace game
