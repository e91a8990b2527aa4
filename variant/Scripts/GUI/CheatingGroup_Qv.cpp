#include "variant/Scripts/GUI/CheatingGroup_Qv.h"

#include "engine/core/GameObject.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/GUI/SelectCharGUI_Qv.h"

namespace variant {

void CheatingGroup_Qv::Start() {
    const publisher::AdManager* ads = publisher::AdManager::Ins();
    gameObject().SetActive(ads && ads->IsCheating);
    engine::Ref<CheatingGroup_Qv> self(this);
    if (goButton)
        goButton->onClick.AddListener([self] {
            if (self) self->Go();
        });
    if (selectButton)
        selectButton->onClick.AddListener([self] {
            if (self) self->Select();
        });
}

void CheatingGroup_Qv::Select() { HjExtension::GUI::GUIController::Ins().Open<SelectCharGUI_Qv>(); }

}  // namespace variant
