/*
 * Writes both strengths as short text but passes the price on as a number, because its label
 * compares it with the money itself. An absent label is skipped without affecting the others.
 */
#include "game/Gameplay/World Button/UpgradeStrengthButtonBrk_Qv.h"

namespace game {

void UpgradeStrengthButtonBrk_Qv::UpdateText(const foundation::BigNumber& strength,
                                             const foundation::BigNumber& nextStrength,
                                             const foundation::BigNumber& price) {
    if (currentStrengthText) currentStrengthText->text = strength.RoundString(1);
    if (nextStrengthText) nextStrengthText->text = nextStrength.RoundString(1);
    if (priceText) priceText->SetPrice(price);
}

}  // namespace game
