#pragma once

#include <string>

#include "game/GUI/GiftOffer.h"
#include "game/GUI/SaveGameGUIYrm_Wq.h"

namespace game {

// The jump mode's booster offer: the gift popup whose accept step is told whether the video was watched.
class GiftGUIYrm_Wq : public GiftOffer<SaveGameGUIYrm_Wq> {
public:
    std::string Location() const override { return "gift"; }
    using GiftOffer::Accept;
    void Accept(bool success) override {
        if (success) GetReward();
    }
};

}  // namespace game
