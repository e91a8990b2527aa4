#include "game/GUI/JumpBarWq.h"

#include "engine/core/TextFormat.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void JumpBarWq::Start() {
    UpdateValue();
    onChange = DataManagerBrk_Qv::OnChangeJumpWq.Subscribe([this] { UpdateValue(); });
}

void JumpBarWq::UpdateValue() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (jumpText && player) jumpText->text = engine::TextFormat::Format("{0}", {player->UpdateValueJumpWq()});
}

}  // namespace game
