/*
 * Opens the area notice with this zone's text when a character carrying the player component
 * enters. Other characters are ignored, and nothing is shown if the notice fails to open.
 */
#include "game/Gameplay/Worker/Generator/RareZoneBrk_Qv.h"

#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/NotiAreaGUIBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void RareZoneBrk_Qv::OnCharacterEnter(engine::CharacterController& character) {
    if (!character.GetComponent<PlayerBrk_Qv>()) return;
    auto& gui = HjExtension::GUI::GUIController::Ins();
    if (auto* notice = gui.Open<NotiAreaGUIBrk_Qv>()) notice->SetContent(content);
}

}  // namespace game
