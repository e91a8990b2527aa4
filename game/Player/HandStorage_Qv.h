#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/Player/ItemStorageBrk_Qv.h"
#include "game/Player/Weapon_Qv.h"

namespace game {

class WeaponData_Qv;

// The hand of a body: holds at most one pooled weapon on its slot.
class HandStorage_Qv : public ItemStorageBrk_Qv {
public:
    engine::Ref<Weapon_Qv> HoldingItem;

    bool IsHoldingItem() const { return static_cast<bool>(HoldingItem); }
    // Nothing for none: the weapon in hand stays.
    void Hold(const WeaponData_Qv* weapon);
    void ClearItems();
    void UpdateSlot() override;
};

}  // namespace game
