/*
 * Sells a fixed number of levels of one stat, for money or for ad views. Both ways end in
 * StatsData::SetLevel, whose event comes back through OnChangeLevel and redraws the row with the
 * next price.
 */
#include "game/Roller/UpgradeItem.h"

#include "engine/core/WeakBind.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void UpgradeItem::Start() {
    if (valueText) valueText->text = "+" + std::to_string(upgradeValue);
    engine::BindClick(Claim, this, &UpgradeItem::Buy);
    engine::BindClick(ClaimRW, this, &UpgradeItem::ClaimRWButton);
    if (stats) SetData(stats->Level());
    onChangeLevel = StatsData::OnChangeLevel.Subscribe(
        [this](const std::string& id, int level) { OnChangeLevel(id, level); });
}

void UpgradeItem::SetData(int level) {
    if (!stats) return;
    // The price starts from the saved level, not from the argument. At level 4 with an
    // upgradeValue of 5 the row shows 4 and 9 and the cost of those five steps.
    const foundation::BigNumber price = stats->GetTotalCost(upgradeValue);
    if (moneyReward) moneyReward->SetPrice(price);
    const auto world = CurrentWorld::Get();
    // The ad button is offered only when the money falls short of the price; without a world it is
    // hidden.
    if (ClaimRW) ClaimRW->gameObject().SetActive(world && price > world->Money());
    if (speedCurrent) speedCurrent->text = std::to_string(level);
    if (speedUp) speedUp->text = std::to_string(level + upgradeValue);
    if (adsText) adsText->SetTotal(adsPrice);
}

void UpgradeItem::OnChangeLevel(const std::string& id, int level) {
    if (stats && stats->HasSameID(id)) SetData(level);
}

void UpgradeItem::Buy() {
    const auto world = CurrentWorld::Get();
    if (!stats || !world) return;
    // Pay first: the level rises only if Spend succeeds.
    if (!world->Spend(stats->GetTotalCost(upgradeValue))) return;
    stats->SetLevel(stats->Level() + upgradeValue);
}

void UpgradeItem::ClaimRWButton() {
    DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!stats || !data) return;
    // The callback takes copies and not the row, so the reward does not depend on the row still
    // being there. The level is read when the reward arrives, which keeps levels gained meanwhile.
    std::shared_ptr<StatsData> stat = stats;
    const int levels = upgradeValue;
    data->SpendAds(adsPrice, AdsPlacement(), [stat, levels] { stat->SetLevel(stat->Level() + levels); });
}

bool UpgradeItem::EnoughMoney() const {
    const auto world = CurrentWorld::Get();
    // Having exactly the price is enough.
    return stats && world && world->Money() >= stats->GetTotalCost(upgradeValue);
}

void UpgradeItem::ToggleTut(bool toggle) {
    if (tutorial) tutorial->SetActive(toggle);
}

}  // namespace game
