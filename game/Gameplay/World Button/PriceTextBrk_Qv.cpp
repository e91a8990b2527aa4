/*
 * Draws one label in either of two forms. SetPrice selects money and SetSpeed selects speed, and
 * both redraw at once from the current value instead of waiting for an event. Later money events
 * come in through UpdateMoney, which keeps the chosen form. Both redraws end in Show, so colour
 * and toggler follow the same test.
 */
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

using foundation::BigNumber;

namespace {

BigNumber CurrentMoney() {
    const auto world = CurrentWorld::Get();
    // With no world the money counts as zero, so a positive price reads as not met while a zero
    // price still is.
    return world ? world->Money() : BigNumber::Zero;
}

int PlayerSpeed() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? player->UpdateValueSpeed() : 0;
}

}  // namespace

void PriceTextBrk_Qv::Start() {
    onChangeMoney =
        WorldDataBrk_Qv::OnChangeMoney.Subscribe([this](const BigNumber& money) { UpdateMoney(money); });
}

void PriceTextBrk_Qv::SetPrice(const BigNumber& value) {
    form = Form::Money;
    price = value;
    RedrawMoney(CurrentMoney());
}

void PriceTextBrk_Qv::SetSpeed(int value) {
    form = Form::Speed;
    speed = value;
    RedrawSpeed(PlayerSpeed());
}

// A speed label keeps its form: money says nothing about the speed it asks for.
void PriceTextBrk_Qv::UpdateMoney(const BigNumber& money) {
    // The player's speed is read again here, so a change of speed alone shows only at the next
    // money event or SetSpeed.
    if (form == Form::Speed) {
        RedrawSpeed(PlayerSpeed());
        return;
    }
    RedrawMoney(money);
}

void PriceTextBrk_Qv::RedrawMoney(const BigNumber& money) {
    const bool enough = money >= price;
    if (showProgress) {
        if (progressImage) {
            // A free price is met at once, never an endless ratio.
            progressImage->SetFillAmount(price.IsZero() ? 1.f : (money / price).ToFloat());
        }
        if (priceText) {
            priceText->text = engine::TextFormat::Format("${0}/${1}", {money.ToString(), PriceShort()});
        }
    } else if (priceText) {
        priceText->text = "$" + PriceShort();
    }
    Show(enough);
}

const std::string& PriceTextBrk_Qv::PriceShort() {
    // Both parts of the number must match for the cached text to be reused. The flag forces the
    // first build, when a default price could already equal the default priceShortOf and leave the
    // label empty.
    if (!hasPriceShort || price.baseValue != priceShortOf.baseValue ||
        price.exponent != priceShortOf.exponent) {
        priceShort = price.RoundString(1);
        priceShortOf = price;
        hasPriceShort = true;
    }
    return priceShort;
}

void PriceTextBrk_Qv::RedrawSpeed(int value) {
    const bool enough = value >= speed;
    if (showProgress) {
        if (progressImage) {
            // The casts keep the fraction that integer division would drop: speed 3 of 4 fills
            // 0.75, not 0. A zero requirement fills the bar without dividing.
            progressImage->SetFillAmount(speed == 0 ? 1.f
                                                    : static_cast<float>(value) / static_cast<float>(speed));
        }
        if (priceText) priceText->text = engine::TextFormat::Format("{0}/{1}", {value, speed});
    } else if (priceText) {
        priceText->text = engine::TextFormat::Format("{0}", {speed});
    }
    Show(enough);
}

void PriceTextBrk_Qv::Show(bool enough) {
    if (priceText) priceText->color = enough ? enoughColor : notEnoughColor;
    if (toggler) toggler->SetState(enough);
}

}  // namespace game
