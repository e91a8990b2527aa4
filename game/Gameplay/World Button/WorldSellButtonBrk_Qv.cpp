#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"

namespace game {

// A fresh button and a price change once wrote the price in two different forms; both use this one.
std::string WorldSellButtonBrk_Qv::PriceContent(const foundation::BigNumber& value) {
    return "$" + value.RoundString(1);
}

void WorldSellButtonBrk_Qv::SetPrice(const foundation::BigNumber& value) {
    price = value;
    if (auto* follower = Shown()) follower->SetContent(PriceContent(price));
}

void WorldSellButtonBrk_Qv::OnSpawnFollower(TextButtonBrk_Qv& follower) {
    WorldButtonPointBrk_Qv::OnSpawnFollower(follower);
    follower.SetContent(PriceContent(price));
}

}  // namespace game
