/*
 * Feeds the shared value bar with the player's UpdateValueSpeedWq reading and redraws it on
 * OnChangeSpeedWq.
 */
#include "game/GUI/SpeedBarWq.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

SpeedBarWq::SpeedBarWq()
    : ValueBar_Qv(
          speedText, [] { return PlayerValue(&PlayerBrk_Qv::UpdateValueSpeedWq); },
          DataManagerBrk_Qv::OnChangeSpeedWq) {}

}  // namespace game
