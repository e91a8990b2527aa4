/*
 * Polls for a debug key press and answers it with one fixed speed, without touching the player's
 * own speed.
 */
#include "game/Player/ControllAnimatorBrk_Qv.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace game {

void ControllAnimatorBrk_Qv::Update() {
    if (!engine::Input::debugShortcuts() || !engine::Input::GetKeyDown(engine::KeyCode::O)) return;
    if (animator) animator->SetMoveSpeed(1.f);
}

}  // namespace game
