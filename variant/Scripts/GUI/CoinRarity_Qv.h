#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace variant {

// A badge of one rarity and the coin bonus it brings: the rarity's name in its colour and "+ N %".
class CoinRarity_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> bonuscoin;

    // A value outside the rarities shows its number; its colour is the app manager's to check.
    void SetData(game::Rarity rarity, int bonus);

private:
    bool warnedNoApp = false;
};

}  // namespace variant
