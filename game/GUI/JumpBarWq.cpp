#include "game/GUI/JumpBarWq.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

int JumpBarWq::Value() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueJumpWq() : 0;
}

engine::Event<>& JumpBarWq::Changed() const { return DataManagerBrk_Qv::OnChangeJumpWq; }

}  // namespace game
