/*
 * Points the inherited row at the Wq speed: the base class's drawing and claim code calls these
 * overrides for the value shown, the level raised and the event that redraws.
 */
#include "game/Speed/SpeedItem_Wq.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

int SpeedItem_Wq::CurrentSpeed() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueSpeedWq() : 0;
}

void SpeedItem_Wq::RaiseLevel(int levels) const {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetSpeedWq(data->SpeedWq() + levels);
}

engine::Event<>& SpeedItem_Wq::RefreshEvent() const { return DataManagerBrk_Qv::OnChangeSpeedWq; }

}  // namespace game
