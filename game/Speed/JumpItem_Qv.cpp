/*
 * Runs one jump upgrade row: Start hooks up both buttons and the change event, SetData draws the
 * price and levels, and both claim paths end in UpgradeJump. The money path must get through Spend
 * first; the ad path hands UpgradeJump to SpendAds inside a callback. Neither path redraws the row
 * itself; that is left to the OnChangeJumpWq subscription.
 */
#include "game/Speed/JumpItem_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/GameMode.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

namespace {

// Only from a world: the jump shop has no mode to name outside one.
void LogUpgrade(engine::AnalyticsParameter jump) {
    if (CurrentWorld::Get()) GameAnalytics::LogWithMode("upgrade_jump", {std::move(jump)});
}

}  // namespace

void JumpItem_Qv::Start() {
    engine::BindClick(Claim, this, &JumpItem_Qv::ClaimButton);
    engine::BindClick(ClaimRW, this, &JumpItem_Qv::ClaimRWButton);
    onChangeJumpWq = DataManagerBrk_Qv::OnChangeJumpWq.Subscribe([this] { SetData(); });
}

foundation::BigNumber JumpItem_Qv::GetTotalCost(int fromLevel, int toLevel) const {
    return LadderCost(baseCost, rate, baseLevel, fromLevel, toLevel);
}

// Without the live player or world (the conveyor variant's scenes) the row stays as the template drew it.
void JumpItem_Qv::SetData() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const auto world = CurrentWorld::Get();
    if (!player || !world) return;
    const int from = player->UpdateValueJumpWq();
    // With the value at 10 and JumpValue 5, this prices the step from 10 to 15, and the two texts
    // read 10 and 15.
    const foundation::BigNumber price = GetTotalCost(from, from + JumpValue);
    if (moneyReward) moneyReward->SetPrice(price);
    // The ad button shows while the money falls short; a price equal to the money hides it.
    if (ClaimRW) ClaimRW->gameObject().SetActive(price > world->Money());
    if (JumpCurrent) JumpCurrent->text = std::to_string(from);
    if (JumpUp) JumpUp->text = std::to_string(from + JumpValue);
    if (adsText) adsText->SetTotal(adsPrice);
}

void JumpItem_Qv::ClaimButton() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const auto world = CurrentWorld::Get();
    if (!player || !world) return;
    const int from = player->UpdateValueJumpWq();
    // A refused Spend leaves before anything is logged or raised.
    if (!world->Spend(GetTotalCost(from, from + JumpValue))) return;
    LogUpgrade({"jump_", static_cast<int64_t>(from)});
    UpgradeJump();
}

void JumpItem_Qv::ClaimRWButton() {
    DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data || !PlayerBrk_Qv::Ins()) return;
    // The row is bound weakly and the player is looked up again in the callback, since either may
    // be gone once the ads are over. The level is read before UpgradeJump, so the log names the
    // level he came from.
    data->SpendAds(adsPrice, AdsPlacement(), engine::WeakBind(this, [](JumpItem_Qv& self) {
                       const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
                       if (!player) return;
                       LogUpgrade({"jump_", std::to_string(player->UpdateValueJumpWq())});
                       self.UpgradeJump();
                   }));
}

// The boost doubles the levels gained, never the price.
void JumpItem_Qv::UpgradeJump() {
    DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data) return;
    // With JumpValue 5 a saved level of 20 becomes 25, or 30 under the boost.
    const int levels = data->HaveJumpBoost() ? 2 * JumpValue : JumpValue;
    data->SetJumpWq(data->JumpWq() + levels);
}

}  // namespace game
