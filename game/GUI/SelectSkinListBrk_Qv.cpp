/*
 * Keeps track of the skin row tapped last and applies the shop's buttons to it. Each spawned row
 * reports its tap through OnSelected, which sets selectingSkin; the buttons then reach the row's
 * current item through SelectedSkin.
 */
#include "game/GUI/SelectSkinListBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"

namespace game {

void SelectSkinListBrk_Qv::OnItemSpawned(SkinItemBrk_Qv& item) {
    ListItemView::OnItemSpawned(item);
    item.OnSelected = engine::WeakBind(this, &SelectSkinListBrk_Qv::OnSeleted);
}

void SelectSkinListBrk_Qv::OnItemDisplayed(SkinItemBrk_Qv& item, int index) {
    ListItemView::OnItemDisplayed(item, index);
}

void SelectSkinListBrk_Qv::OnSeleted(SkinItemBrk_Qv& newSkin) { selectingSkin = newSkin; }

ShopDataBrk_Qv* SelectSkinListBrk_Qv::SelectedSkin() const {
    // The item is read from the row at each call, so a row that has since been given other data
    // yields that newer item.
    ShopDataBrk_Qv* skin = selectingSkin ? selectingSkin->HoldingData().get() : nullptr;
    if (!skin) engine::Debug::LogWarning("[SkinShop] no skin chosen: tap a skin first");
    return skin;
}

void SelectSkinListBrk_Qv::Watch() {
    if (!SelectedSkin()) return;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) return;
    ads->ShowRewardedVideo("shop_get_skin",
                           engine::WeakBind(this, [](SelectSkinListBrk_Qv& self, bool success) {
                               if (success) self.OwnSkin();
                           }));
}

void SelectSkinListBrk_Qv::OwnSkin() {
    // Looked up again after the video, so the skin granted is the one selected when the video
    // ends.
    ShopDataBrk_Qv* skin = SelectedSkin();
    if (!skin) return;
    skin->Own("");
    skin->Use();
}

void SelectSkinListBrk_Qv::OnClickUse() {
    if (ShopDataBrk_Qv* skin = SelectedSkin()) skin->Use();
}

}  // namespace game
