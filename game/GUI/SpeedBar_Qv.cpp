#include "game/GUI/SpeedBar_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void SpeedBar_Qv::Start() {
    UpdateValue();
    onChange = DataManagerBrk_Qv::OnChangeSpeed.Subscribe([this] { UpdateValue(); });
}

void SpeedBar_Qv::UpdateValue() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (speedText && player)
        speedText->text = engine::TextFormat::Format("{0}", {player->UpdateValueSpeed()});
}

}  // namespace game
