#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// A price against the current world's money (or a speed requirement against the player's speed),
// coloured by whether it is met. Every money change redraws it in the form it was last given.
class PriceTextBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> priceText;
    engine::Color enoughColor{0.f, 1.f, 0.f, 1.f};
    engine::Color notEnoughColor{1.f, 0.f, 0.f, 1.f};
    bool showProgress = false;
    engine::Ref<engine::Image> progressImage;
    // Open while the price is met.
    engine::Ref<TogglerGroup_Qv> toggler;
    foundation::BigNumber price;
    int speed = 0;

    void SetPrice(const foundation::BigNumber& value);
    void SetSpeed(int value);
    // Redraws the money form with `money`; the handler of the money event.
    void UpdateMoney(const foundation::BigNumber& money);

protected:
    void Start() override;

private:
    enum class Form { Money, Speed };

    void RedrawMoney(const foundation::BigNumber& money);
    void RedrawSpeed(int value);
    void Show(bool enough);

    Form form = Form::Money;
    // The price's short text, made again only when the price changes: every money change redraws
    // every label.
    const std::string& PriceShort();
    std::string priceShort;
    foundation::BigNumber priceShortOf;
    bool hasPriceShort = false;
    engine::Subscription onChangeMoney;
};

}  // namespace game
