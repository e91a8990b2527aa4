#pragma once

#include <string>

#include "game/GUI/GiftOffer.h"
#include "game/GUI/SaveGameGUIYrm_Qv.h"

namespace game {

// A booster offered for a rewarded video; the booster manager fills it each time it opens it.
class GiftGUIYrm_Qv : public GiftOffer<SaveGameGUIYrm_Qv> {
public:
    std::string Location() const override { return "gift"; }
    void Accept() override { GetReward(); }
};

}  // namespace game
