/*
 * Polls the player every frame to choose between the two button groups, so a change of ride needs
 * no event. With no gameplay manager or no player, the normal group shows.
 */
#include "variant/Scripts/GUI/ActionGroupUI_Qv.h"

#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace variant {

void ActionGroupUI_Qv::Update() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    const Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    ToggleFly(player && player->IsFlying());
    const VirtualCameraController_Qv* camera = VirtualCameraController_Qv::Ins();
    const bool cameraOff = !camera || camera->isDisabled;
    // Nothing here switches the hint back on once the zone is left or the camera returns.
    if (cameraTutorial && ((player && player->isInZone2D) || cameraOff)) cameraTutorial->Activate(false);
}

void ActionGroupUI_Qv::ToggleFly(bool isFly) {
    if (flyGroup) flyGroup->SetActive(isFly);
    if (normalGroup) normalGroup->SetActive(!isFly);
}

}  // namespace variant
