#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// A price label holder for buttons that offer money or videos.
class BuyOrAdsButton_Qv : public engine::Component {
public:
    engine::Ref<PriceTextBrk_Qv> priceText;
};

}  // namespace game
