/*
 * Draws and sells one step of speed levels, for money or for ad views. Start wires the buttons and
 * the refresh event; SetData and ClaimButton both price the step from CurrentSpeed, and both claim
 * paths finish in RaiseLevel. CurrentSpeed, RaiseLevel and RefreshEvent are virtual, so a subclass
 * can move the row to another speed without touching the rest.
 */
#include "game/Speed/SpeedItem_Qv.h"

#include "engine/core/WeakBind.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

namespace {
constexpr engine::Color kAffordable{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kTooDear{1.f, 0.f, 0.f, 1.f};
}  // namespace

void SpeedItem_Qv::Start() {
    engine::BindClick(Claim, this, &SpeedItem_Qv::ClaimButton);
    engine::BindClick(ClaimRW, this, &SpeedItem_Qv::ClaimRWButton);
    // Start runs on the finished object, so a subclass's RefreshEvent is the one subscribed to.
    onRefresh = RefreshEvent().Subscribe([this] { SetData(); });
}

foundation::BigNumber SpeedItem_Qv::GetTotalCost(int fromLevel, int toLevel) const {
    return LadderCost(baseCost.ToDouble(), rate, baseLevel, fromLevel, toLevel);
}

void SpeedItem_Qv::SetData() {
    const int from = CurrentSpeed();
    const foundation::BigNumber price = GetTotalCost(from, from + SpeedValue);
    const auto world = CurrentWorld::Get();
    // Without a world the money counts as 0, so any price above 0 brings up the ad button.
    const foundation::BigNumber money = world ? world->Money() : foundation::BigNumber(0.0);
    if (moneyReward) {
        moneyReward->text = price.ToString();
        moneyReward->color = price < money ? kAffordable : kTooDear;
    }
    if (ClaimRW) ClaimRW->gameObject().SetActive(price > money);
    if (speedCurrent) speedCurrent->text = std::to_string(from);
    if (speedUp) speedUp->text = std::to_string(from + SpeedValue);
    if (adsText) adsText->SetTotal(adsPrice);
}

void SpeedItem_Qv::ClaimButton() {
    const auto world = CurrentWorld::Get();
    if (!world) return;
    const int from = CurrentSpeed();
    if (world->Spend(GetTotalCost(from, from + SpeedValue))) RaiseLevel(SpeedValue);
}

void SpeedItem_Qv::ClaimRWButton() {
    DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!data) return;
    // The levels are granted in the callback, through a weak binding, because the row may be gone
    // by the time the ads end.
    data->SpendAds(adsPrice, AdsPlacement(),
                   engine::WeakBind(this, [](SpeedItem_Qv& self) { self.RaiseLevel(self.SpeedValue); }));
}

int SpeedItem_Qv::CurrentSpeed() const {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    // No player reads as speed 0, which still draws a row and a price.
    return player ? player->UpdateValueSpeed() : 0;
}

void SpeedItem_Qv::RaiseLevel(int levels) const {
    if (DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins()) data->SetSpeed(data->Speed() + levels);
}

engine::Event<>& SpeedItem_Qv::RefreshEvent() const { return DataManagerBrk_Qv::OnChangeSpeed; }

}  // namespace game
