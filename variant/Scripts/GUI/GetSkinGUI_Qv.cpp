/*
 * Holds one offered skin, previews it dancing, and gives it to the player when a rewarded video
 * succeeds. SetSkin has to come before a tap, since ClickGet without a skin only logs an error.
 */
#include "variant/Scripts/GUI/GetSkinGUI_Qv.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/GUI/SkinPreview_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"

namespace variant {

void GetSkinGUI_Qv::Start() { engine::BindClick(getButton, this, &GetSkinGUI_Qv::ClickGet); }

void GetSkinGUI_Qv::SetSkin(std::shared_ptr<SkinData_Qv> skindata) {
    currentSkin = std::move(skindata);
    // The skin is stored even when there is no graphic, so it can still be claimed without a
    // preview.
    if (graphic && currentSkin) SkinPreview_Qv::Dance(*graphic, *currentSkin);
}

void GetSkinGUI_Qv::ClickGet() {
    if (!currentSkin) {
        engine::Debug::LogErrorFormat("[GetSkinGUI] '{}' offers no skin", name());
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[GetSkinGUI] no ad service; the skin stays offered");
        return;
    }
    // The skin offered when the video began, even if another is offered before it ends.
    ads->ShowRewardedVideo("get_skin",
                           engine::WeakBind(this, [skin = currentSkin](GetSkinGUI_Qv& self, bool success) {
                               // A failed video leaves the popup open with its skin, so the player
                               // can tap again.
                               if (!success) return;
                               skin->Own("");
                               self.Close();
                           }));
}

}  // namespace variant
