/*
 * Runs the owner's callback on a click and then logs it. Fill requests go to the shown follower
 * and do nothing when none is spawned.
 */
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"

#include "engine/core/Debug.h"

namespace game {

void WorldButtonBrk_Qv::OnClickUIButton() {
    WorldButtonPointBrk_Qv::OnClickUIButton();
    engine::Debug::Log("OnClickUIButton");
}

void WorldButtonBrk_Qv::StartFill() {
    if (auto* follower = Shown()) follower->DoFill();
}

void WorldButtonBrk_Qv::StopFill() {
    if (auto* follower = Shown()) follower->StopFill();
}

}  // namespace game
