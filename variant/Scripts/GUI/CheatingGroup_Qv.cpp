/*
 * Reads the ad manager's switch once, at start, and hides the whole panel when it is off or there
 * is no manager; a later change of the switch goes unnoticed here.
 */
#include "variant/Scripts/GUI/CheatingGroup_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/GUI/SelectCharGUI_Qv.h"

namespace variant {

void CheatingGroup_Qv::Start() {
    const publisher::AdManager* ads = publisher::AdManager::Ins();
    gameObject().SetActive(ads && ads->IsCheating);
    engine::BindClick(goButton, this, &CheatingGroup_Qv::Go);
    engine::BindClick(selectButton, this, &CheatingGroup_Qv::Select);
}

void CheatingGroup_Qv::Select() { HjExtension::GUI::GUIController::Ins().Open<SelectCharGUI_Qv>(); }

}  // namespace variant
