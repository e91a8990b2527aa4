/*
 * Fills the text from the current world at start, then follows three events: a money change or a
 * finished world load rewrites the number, and a gain sends coins flying.
 */
#include "variant/Scripts/GUI/CoinBar_Qv.h"

#include "engine/core/TextFormat.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {

void CoinBar_Qv::Start() {
    // The events tell of later changes only, so the present balance is read here; with no world
    // yet, the text waits for the load event.
    OnLoadWorld(WorldLoader_Qv::CurrentWorld());
    onChangeMoney = WorldData_Qv::OnChangeMoney.Subscribe([this](const auto& money) { UpdateValue(money); });
    onGetMoney = WorldData_Qv::OnGetMoney.Subscribe(
        [this](const auto& value, int quantity) { OnGetCoin(value, quantity); });
    onLoadWorld =
        WorldLoader_Qv::OnLoadWorldComplete.Subscribe([this](const auto& world) { OnLoadWorld(world); });
}

void CoinBar_Qv::UpdateValue(const foundation::BigNumber& value) {
    if (coinText) coinText->text = engine::TextFormat::Format("{0}", {value.ToString()});
}

void CoinBar_Qv::OnLoadWorld(const std::shared_ptr<WorldData_Qv>& world) {
    if (world) UpdateValue(world->Money());
}

void CoinBar_Qv::OnGetCoin(const foundation::BigNumber& /*value*/, int quantity) {
    if (!getPoint || quantity <= 0) return;
    // Without a set starting point the coins fly from the bar itself.
    const engine::Vector3 from = getCoinPosition ? getCoinPosition->position() : transform().position();
    getPoint->Get(quantity, from, nullptr, nullptr);
}

}  // namespace variant
