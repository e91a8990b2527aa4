#include "game/GUI/JumpBar_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void JumpBar_Qv::Start() {
    UpdateValue();
    onChange = DataManagerBrk_Qv::OnChangeJump.Subscribe([this] { UpdateValue(); });
}

void JumpBar_Qv::UpdateValue() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    const int claimed = data && data->Rebirth ? data->Rebirth->GetClaimedCount() : 0;
    if (jumpText) jumpText->text = engine::TextFormat::Format("{0}", {3 * claimed});
}

}  // namespace game
