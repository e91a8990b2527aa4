#pragma once

#include <string>

#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"

namespace game {

// Shows what a sale pays; the owner sells in its click callback.
class WorldSellButtonBrk_Qv : public WorldButtonPointBrk_Qv<TextButtonBrk_Qv> {
public:
    foundation::BigNumber price;

    void SetPrice(const foundation::BigNumber& value);
    // "$" and the price, the one text of the button.
    static std::string PriceContent(const foundation::BigNumber& value);

protected:
    void OnSpawnFollower(TextButtonBrk_Qv& follower) override;
};

}  // namespace game
