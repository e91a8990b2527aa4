/*
 * Fills one shop row from the roller it holds and turns the row's buttons into a money purchase, a
 * purchase by ad views and an equip. SetData writes the texts and ends in ResetStates, which works
 * out from the roller's own state what to show. The click handlers change the data and leave the
 * drawing alone; the row redraws when OnChangeUsing brings the ID of the list its roller belongs
 * to.
 */
#include "game/Roller/RollerItem.h"

#include <sstream>

#include "engine/core/WeakBind.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Roller/RollerData.h"

namespace game {

namespace {

// The shortest decimal text that reads back as the same float: 1.5 as "1.5", 2 as "2".
std::string DecimalText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// The handlers look up the held roller when they run, so Start may come before or after SetData.
void RollerItem::Start() {
    onChangeUsing = ListShopDataBrk_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& id, ShopDataBrk_Qv* data) { OnChangeUsing(id, data); });
    engine::BindClick(buyButton, this, &RollerItem::OnBuy);
    engine::BindClick(rewardButton, this, &RollerItem::OnBuyReward);
    engine::BindClick(equipButton, this, &RollerItem::OnClickEquip);
}

void RollerItem::SetData(const std::shared_ptr<ShopDataBrk_Qv>& data, int index) {
    ItemView::SetData(data, index);
    // Null data still reaches the base class, but the texts and groups stay as they were.
    if (!data) return;
    // The row holds the general shop type, while the two bonuses exist in RollerData alone; for
    // another kind of item the cast gives null and both bonus texts are left untouched.
    const auto* roller = dynamic_cast<const RollerData*>(data.get());
    if (adsText) adsText->SetTotal(data->AdPrice);
    if (upgradeName) upgradeName->text = data->Name;
    // A SpeedBonus of 1.5 shows as "+1.5", and a MoneyBonus of 2 as "2X".
    if (roller && valueSpeedText) valueSpeedText->text = "+" + DecimalText(roller->SpeedBonus);
    if (roller && valueMoneyBonusText) valueMoneyBonusText->text = DecimalText(roller->MoneyBonus) + "X";
    if (priceText) priceText->SetPrice(data->RollerPrice);
    if (rarityText) {
        rarityText->text = std::string(ToString(data->Rarity));
        if (const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins())
            rarityText->color = app->GetRarityColor(static_cast<int>(data->Rarity));
    }
    ResetStates();
}

void RollerItem::ResetStates() {
    const auto& data = HoldingData();
    if (!data) return;
    const bool owned = data->IsOwned();
    const bool inUse = owned && data->IsUsing();
    // An unlocked roller not yet owned shows lockedGroup, an owned one in use shows usingGroup,
    // and an owned one not in use shows the equip button. A roller neither unlocked nor owned
    // shows none of them.
    if (lockedGroup) lockedGroup->SetActive(data->IsUnlocked() && !owned);
    if (usingGroup) usingGroup->SetActive(inUse);
    if (avatarImage) avatarImage->sprite = data->Avatar;
    if (equipButton) equipButton->gameObject().SetActive(owned && !inUse);
    if (priceText) priceText->SetPrice(data->RollerPrice);
}

void RollerItem::OnBuy() {
    const auto& data = HoldingData();
    const auto world = CurrentWorld::Get();
    if (!data || !world) return;
    // Ownership is given only after Spend reports success, so a refused payment changes nothing
    // here.
    if (world->Spend(data->RollerPrice)) data->Own("");
}

void RollerItem::OnBuyReward() {
    // A copy of the pointer, not a reference as in OnBuy: the callback may run after the row has
    // been given another roller, and the reward must go to the one the ads were asked for.
    const std::shared_ptr<ShopDataBrk_Qv> data = HoldingData();
    DataManagerBrk_Qv* manager = DataManagerBrk_Qv::Ins();
    if (!data || !manager) return;
    manager->SpendAds(data->AdPrice, "get_roller_shop", [data] { data->Own(""); });
}

void RollerItem::OnClickEquip() {
    const auto& data = HoldingData();
    if (!data) return;
    // The roller holds its list weakly; once the list is gone the click does nothing.
    if (auto list = data->Manager.lock()) list->Use(*data);
}

void RollerItem::OnChangeUsing(const std::string& id, ShopDataBrk_Qv* /*data*/) {
    const auto& data = HoldingData();
    if (!data) return;
    const auto list = data->Manager.lock();
    // The event is shared by all shop lists, so it is filtered by list ID and not by roller: the
    // roller put away must redraw as well as the one put on.
    if (list && list->ID == id) ResetStates();
}

}  // namespace game
