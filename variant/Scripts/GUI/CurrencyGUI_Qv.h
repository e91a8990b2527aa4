#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "foundation/Scripts/GUI/BaseGUI.h"
#include "game/Gameplay/Pet/Rarity.h"
#include "variant/Scripts/GUI/CoinRarity_Qv.h"

namespace variant {

// The money screen of play, carrying the variant's HUD widgets over the play screen. Its coin widgets by
// rarity are a place for them; nothing fills it.
class CurrencyGUI_Qv : public HjExtension::GUI::BaseGUI {
public:
    std::map<game::Rarity, engine::Ref<CoinRarity_Qv>> rarityUIMap;
};

}  // namespace variant
