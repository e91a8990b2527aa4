#include "game/GUI/SpeedBar_Qv.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

int SpeedBar_Qv::Value() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueSpeed() : 0;
}

engine::Event<>& SpeedBar_Qv::Changed() const { return DataManagerBrk_Qv::OnChangeSpeed; }

}  // namespace game
