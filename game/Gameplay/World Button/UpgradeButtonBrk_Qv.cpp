/*
 * Fills the level and price labels, skipping an absent one; the level is shifted by one for
 * display, so 4 reads "Level 5".
 */
#include "game/Gameplay/World Button/UpgradeButtonBrk_Qv.h"

#include "engine/core/TextFormat.h"

namespace game {

void UpgradeButtonBrk_Qv::SetLevel(int level) {
    if (levelText) levelText->text = engine::TextFormat::Format("Level {0}", {level + 1});
}

void UpgradeButtonBrk_Qv::SetPrice(const foundation::BigNumber& price) {
    if (priceText) priceText->SetPrice(price);
}

}  // namespace game
