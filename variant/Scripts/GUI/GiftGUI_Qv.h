#pragma once

#include <functional>
#include <string>

#include "engine/ui/Sprite.h"
#include "game/GUI/GiftOffer.h"
#include "variant/Scripts/GUI/SaveGameGUI_Qv.h"

namespace variant {

// The variant's gift: a booster or a skin offered for a video, paying whatever its opener hands in.
// Refused, it shows an interstitial and closes; it never leads to the death screen.
class GiftGUI_Qv : public game::GiftOffer<SaveGameGUI_Qv> {
public:
    // Open first, then fill: the drain is already running. `canBuy` is not used.
    void SetUp(const std::string& offerId, const std::string& name, const std::string& desc,
               const engine::Sprite& avatar, bool canBuy, std::function<void()> sucessCallback);
    using GiftOffer::GetReward;
    void Accept() override { GetReward(); }
    void OnBuy() { GetReward(); }
    void Deny() override;

protected:
    using GiftOffer::SetUp;
};

}  // namespace variant
