/*
 * Mirrors the current world's money as text and sends coins flying on gains. The text follows the
 * money and world-load events, while the coins follow OnGetMoney alone.
 */
#include "game/GUI/CoinBarBrk_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace game {

// The events report only changes, so the opening amount is read here.
void CoinBarBrk_Qv::Start() {
    if (const auto world = CurrentWorld::Get()) UpdateValue(world->Money());
}

void CoinBarBrk_Qv::OnEnable() {
    onChangeMoney =
        WorldDataBrk_Qv::OnChangeMoney.Subscribe([this](const auto& money) { UpdateValue(money); });
    onGetMoney = WorldDataBrk_Qv::OnGetMoney.Subscribe(
        [this](const auto& value, int quantity) { OnGetCoin(value, quantity); });
    onLoadWorld =
        WorldLoaderBrk_Qv::OnLoadWorldComplete.Subscribe([this](const auto& world) { OnLoadWorld(world); });
}

// Assigning an empty subscription drops the old one, and OnEnable makes fresh ones.
void CoinBarBrk_Qv::OnDisable() {
    onChangeMoney = {};
    onGetMoney = {};
    onLoadWorld = {};
}

void CoinBarBrk_Qv::UpdateValue(const foundation::BigNumber& value) {
    if (coinText) coinText->text = value.ToString();
}

void CoinBarBrk_Qv::OnLoadWorld(const std::shared_ptr<WorldDataBrk_Qv>& world) {
    if (world) UpdateValue(world->Money());
}

// A gain with quantity 0 still updates the text, because WorldDataBrk_Qv::Get raises OnChangeMoney
// first; it just brings no coins.
void CoinBarBrk_Qv::OnGetCoin(const foundation::BigNumber&, int quantity) {
    if (!getPoint || quantity <= 0) return;
    const engine::Vector3 from = getCoinPosition ? getCoinPosition->position() : transform().position();
    getPoint->Get(quantity, from, nullptr, nullptr);
}

}  // namespace game
