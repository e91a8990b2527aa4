/*
 * Feeds the base bar a bonus computed from claimed rebirths.
 */
#include "game/GUI/JumpBar_Qv.h"

#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

namespace {
// Four claimed rebirths give 12; without the data manager or rebirth list it is 0.
int RebirthJumpBonus() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    return data && data->Rebirth ? 3 * data->Rebirth->GetClaimedCount() : 0;
}
}  // namespace

JumpBar_Qv::JumpBar_Qv() : ValueBar_Qv(jumpText, &RebirthJumpBonus, DataManagerBrk_Qv::OnChangeJump) {}

}  // namespace game
