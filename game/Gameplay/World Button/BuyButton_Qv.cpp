/*
 * Passes the price on to the price label, which chooses its own text and colour.
 */
#include "game/Gameplay/World Button/BuyButton_Qv.h"

namespace game {

void BuyButton_Qv::SetPrice(const foundation::BigNumber& price) {
    if (priceText) priceText->SetPrice(price);
}

}  // namespace game
