#include "game/GUI/JumpBar_Qv.h"

#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

int JumpBar_Qv::Value() const {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    return data && data->Rebirth ? 3 * data->Rebirth->GetClaimedCount() : 0;
}

engine::Event<>& JumpBar_Qv::Changed() const { return DataManagerBrk_Qv::OnChangeJump; }

}  // namespace game
