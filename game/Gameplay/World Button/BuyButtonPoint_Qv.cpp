#include "game/Gameplay/World Button/BuyButtonPoint_Qv.h"

#include "engine/core/Debug.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace game {

void BuyButtonPoint_Qv::SetPrice(const foundation::BigNumber& price) {
    currentPrice = price;
    if (auto* follower = Shown()) follower->SetPrice(price);
}

void BuyButtonPoint_Qv::OnClickUIButton() {
    WorldButtonPointBrk_Qv::OnClickUIButton();
    auto* loader = WorldLoaderBrk_Qv::Ins();
    if (!loader || !loader->currentWorld) {
        engine::Debug::LogWarning("[BuyButton] " + gameObject().name() + ": no current world to pay from");
        return;
    }
    if (loader->currentWorld->Spend(currentPrice) && OnBuySuccess) OnBuySuccess();
}

void BuyButtonPoint_Qv::OnSpawnFollower(BuyButton_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetPrice(currentPrice);
}

}  // namespace game
