/*
 * Hands the base bar its text, a reader of the player's jump-mode value and the change event.
 */
#include "game/GUI/JumpBarWq.h"

#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

JumpBarWq::JumpBarWq()
    : ValueBar_Qv(
          jumpText, [] { return PlayerValue(&PlayerBrk_Qv::UpdateValueJumpWq); },
          DataManagerBrk_Qv::OnChangeJumpWq) {}

}  // namespace game
