#include "game/GUI/SpeedBarWq.h"

#include "engine/core/TextFormat.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void SpeedBarWq::Start() {
    UpdateValue();
    onChange = DataManagerBrk_Qv::OnChangeSpeedWq.Subscribe([this] { UpdateValue(); });
}

void SpeedBarWq::UpdateValue() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (speedText && player)
        speedText->text = engine::TextFormat::Format("{0}", {player->UpdateValueSpeedWq()});
}

}  // namespace game
