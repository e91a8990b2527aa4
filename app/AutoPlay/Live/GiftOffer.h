#pragma once

#include "app/AutoPlay/OfferAnswer.h"
#include "game/GUI/GiftGUIYrm_Qv.h"

namespace app::live {

// The booster offer of the lava and roller worlds.
class GiftOffer : public OfferAnswer<game::GiftGUIYrm_Qv> {};

}  // namespace app::live
