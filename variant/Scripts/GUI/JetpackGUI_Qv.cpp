/*
 * Open dresses the preview in the skin in use and puts it on the vehicle; Get plays a rewarded
 * video, uses the booster and then closes. Close only asks for a full-screen ad, and the real
 * closing, BasePauseGUI::Close, happens in the ad's callback.
 */
#include "variant/Scripts/GUI/JetpackGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Manager/BoosterManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

namespace variant {

void JetpackGUI_Qv::Start() {
    if (desText && booster) desText->text = booster->Description;
    engine::BindClick(getButton, this, &JetpackGUI_Qv::Get);
}

void JetpackGUI_Qv::Open() {
    BasePauseGUI::Open();
    if (!graphic) return;
    graphic->unscaleAnimation = true;
    const DataManager_Qv* data = DataManager_Qv::Ins();
    const auto inUse = data && data->ShopSkins ? data->ShopSkins->Using() : nullptr;
    // The cast gives null both when nothing is in use and when the item in use is not a
    // SkinData_Qv; the preview then keeps the model it has.
    if (const auto* skin = dynamic_cast<const SkinData_Qv*>(inUse.get())) graphic->ChangeModel(*skin);
    // Done after ChangeModel, so the unscaled clock reaches the animator of the model now shown
    // and it moves while the game is paused.
    if (graphic->Model && graphic->Model->Animator()) graphic->Model->Animator()->SetUnscale(true);
    graphic->SetVehicle(vehicle);
}

void JetpackGUI_Qv::Close() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        // With no ad there is no callback to wait for, so the popup closes at once.
        BasePauseGUI::Close();
        return;
    }
    // The callback names the base Close on purpose: calling the override from here would ask for
    // another ad each time and never close.
    ads->ShowFull("close_get_vehicle",
                  engine::WeakBind(this, [](JetpackGUI_Qv& self) { self.BasePauseGUI::Close(); }));
}

void JetpackGUI_Qv::Get() {
    if (!booster) {
        engine::Debug::LogErrorFormat("[JetpackGUI] '{}' offers no booster", name());
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[JetpackGUI] no ad service; the booster stays offered");
        return;
    }
    ads->ShowRewardedVideo(
        "popup_get_" + booster->ID, engine::WeakBind(this, [](JetpackGUI_Qv& self, bool success) {
            if (!success) return;
            if (BoosterManager_Qv* boosters = BoosterManager_Qv::Ins()) {
                boosters->UseBooster(self.booster, "popup");
            } else {
                engine::Debug::LogError("[JetpackGUI] no booster manager; the watched booster is not used");
            }
            self.Close();
        }));
}

}  // namespace variant
