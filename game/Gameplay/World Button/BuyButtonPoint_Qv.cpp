/*
 * Keeps the price on the point, since the follower exists only while shown, and hands it to each
 * new follower. A click spends that stored price from the current world.
 */
#include "game/Gameplay/World Button/BuyButtonPoint_Qv.h"

#include "engine/core/Debug.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

void BuyButtonPoint_Qv::SetPrice(const foundation::BigNumber& price) {
    currentPrice = price;
    if (auto* follower = Shown()) follower->SetPrice(price);
}

void BuyButtonPoint_Qv::OnClickUIButton() {
    WorldButtonPointBrk_Qv::OnClickUIButton();
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogWarning("[BuyButton] " + gameObject().name() + ": no current world to pay from");
        return;
    }
    // Spend runs first, so the money is taken even with no callback set; a refused spend ends the
    // click silently.
    if (world->Spend(currentPrice) && OnBuySuccess) OnBuySuccess();
}

void BuyButtonPoint_Qv::OnSpawnFollower(BuyButton_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetPrice(currentPrice);
}

}  // namespace game
