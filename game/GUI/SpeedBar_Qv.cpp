/*
 * Feeds the shared value bar with the player's UpdateValueSpeed reading and redraws it on
 * OnChangeSpeed.
 */
#include "game/GUI/SpeedBar_Qv.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

// The base is built before speedText, so it may only bind a reference to the field here.
SpeedBar_Qv::SpeedBar_Qv()
    : ValueBar_Qv(
          speedText, [] { return PlayerValue(&PlayerBrk_Qv::UpdateValueSpeed); },
          DataManagerBrk_Qv::OnChangeSpeed) {}

}  // namespace game
