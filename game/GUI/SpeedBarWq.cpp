#include "game/GUI/SpeedBarWq.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

int SpeedBarWq::Value() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueSpeedWq() : 0;
}

engine::Event<>& SpeedBarWq::Changed() const { return DataManagerBrk_Qv::OnChangeSpeedWq; }

}  // namespace game
