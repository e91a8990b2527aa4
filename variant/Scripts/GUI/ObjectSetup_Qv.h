#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace variant {

// A bonus line of a pet card: "+ N%", with the rarity's name where the line has a label for it. A bonus
// of zero or less hides the line.
class ObjectSetup_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> objectText;
    engine::Ref<engine::Text> rarityText;  // optional

    void SetData(game::Rarity rarity, int value);
};

}  // namespace variant
