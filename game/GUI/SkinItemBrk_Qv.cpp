/*
 * Draws one skin item and turns a tap into wearing it or paying for it. SetData fills the fixed
 * parts and ResetStates the parts that depend on ownership and use; ResetStates runs again when
 * the used item changes in the list this row's item belongs to.
 */
#include "game/GUI/SkinItemBrk_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"

namespace game {

void SkinItemBrk_Qv::Start() {
    onChangeUsing = ListShopDataBrk_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& id, ShopDataBrk_Qv* data) { OnChangeUsing(id, data); });
    if (mainButton) {
        engine::BindClick(mainButton, this, &SkinItemBrk_Qv::Select);
    }
}

void SkinItemBrk_Qv::SetData(const std::shared_ptr<ShopDataBrk_Qv>& data, int index) {
    ItemView::SetData(data, index);
    if (!data) return;
    if (adsText) adsText->SetTotal(data->AdPrice);
    if (descriptionText) {
        descriptionText->text = data->Description;
        descriptionText->gameObject().SetActive(data->ShowDescription);
    }
    ResetStates();
}

void SkinItemBrk_Qv::ResetStates() {
    const auto& data = HoldingData();
    if (!data) return;
    const bool owned = data->IsOwned();
    if (lockedGroup) lockedGroup->SetActive(!owned);
    // The in-use mark needs ownership as well, so it cannot appear together with the locked group.
    if (usingGroup) usingGroup->SetActive(owned && data->IsUsing());
    if (bgImage) bgImage->sprite = GetBGSprite();
    if (avatarImage) avatarImage->sprite = data->Avatar;
}

engine::Sprite SkinItemBrk_Qv::GetBGSprite() const {
    const auto& data = HoldingData();
    return data && data->IsOwned() ? ownBGSprite : lockBGSprite;
}

void SkinItemBrk_Qv::Select() {
    if (isSelecting) return;
    // A copy of the shared pointer, not a reference: the ad callback below holds it, so the tapped
    // item is the one owned even if this row shows another by then.
    const auto data = HoldingData();
    if (!data) return;
    if (OnSelected) OnSelected(*this);
    if (data->IsOwned()) {
        data->Use();
        return;
    }
    DataManagerBrk_Qv* manager = DataManagerBrk_Qv::Ins();
    if (!manager) return;
    manager->SpendAds(data->AdPrice, "get_skin_shop", [data] { data->Own(""); });
}

void SkinItemBrk_Qv::OnChangeUsing(const std::string& id, ShopDataBrk_Qv* /*data*/) {
    const auto& data = HoldingData();
    if (!data) return;
    const auto manager = data->Manager.lock();
    // The event names a list by its ID, so rows of other lists skip the redraw.
    if (manager && manager->ID == id) ResetStates();
}

}  // namespace game
