/*
 * Puts a price label in a small hand-built scene and reads back its text, colour, toggler state
 * and bar fill. The fixture wires the label first and then runs a frame, because the label hears
 * of money only after its Start. The tests set a price or a speed, change the world's money and
 * check what was redrawn.
 */
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"
#include "tests/game/Gameplay/World Button/WorldButtonTestSupport.h"
#include "tests/game/Scripts/InGame/Characters/Toggler/TogglerTestSupport.h"

using namespace game;
using foundation::BigNumber;

namespace {

// A label with its progress bar and a toggler member that records the state it was given; the world
// holds 50.
class PriceLabel : public worldbuttontest::WorldButtonTest {
protected:
    engine::GameObject& root = engine::GameObject::Create("Price");
    engine::Text& text = root.AddComponent<engine::Text>();
    engine::Image& bar = engine::GameObject::Create("Bar").AddComponent<engine::Image>();
    togglertest::ManualToggler& member =
        engine::GameObject::Create("Mark").AddComponent<togglertest::ManualToggler>();
    PriceTextBrk_Qv& label = root.AddComponent<PriceTextBrk_Qv>();

    // The member sits behind a group, so its state shows what the label passed on through the
    // group, not a direct call.
    PriceLabel() {
        label.priceText = text;
        label.progressImage = bar;
        auto& group = engine::GameObject::Create("Toggler").AddComponent<TogglerGroup_Qv>();
        group.toggles.emplace_back(&member);
        label.toggler = group;
        StepFrame();  // the label's Start subscribes to money changes
    }
};

struct PriceCase {
    double price;
    bool showProgress;
    const char* text;
    bool enough;
    // Read only when showProgress is set; the rows without progress carry 1 as filler.
    float fill;
};
class PriceLabelCases : public PriceLabel, public testing::WithParamInterface<PriceCase> {};

TEST_P(PriceLabelCases, ReadsThePriceAgainstTheWorldsMoney) {
    const PriceCase& c = GetParam();
    label.showProgress = c.showProgress;
    label.SetPrice(BigNumber(c.price));
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.color, c.enough ? label.enoughColor : label.notEnoughColor);
    EXPECT_EQ(member.state, c.enough ? 1 : 0);
    if (c.showProgress) {
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.fill);
    }
}
// With 50 in the world, a price of 100 fills 50 / 100 = 0.5 of the bar. A price of 0 has to give a
// full bar, not the result of a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, PriceLabelCases,
                         testing::Values(PriceCase{50.0, false, "$50", true, 1.f},  // exactly the money
                                         PriceCase{1540.0, false, "$1.5K", false, 1.f},
                                         PriceCase{100.0, true, "$50/$100", false, 0.5f},
                                         PriceCase{0.0, true, "$50/$0", true, 1.f}));  // free: full at once

TEST_F(PriceLabel, EveryMoneyChangeRedrawsAgainstTheNewMoney) {
    label.SetPrice(BigNumber(80.0));
    EXPECT_EQ(member.state, 0);
    world->SetMoney(BigNumber(80.0));
    EXPECT_EQ(member.state, 1);
    EXPECT_EQ(text.color, label.enoughColor);
    label.price = BigNumber(2500.0);  // a price written straight into the field shows on the next change
    // 90 would cover the 80 set earlier but not 2500, so a state of 0 shows that the redraw read
    // the field again.
    world->SetMoney(BigNumber(90.0));
    EXPECT_EQ(text.text, "$2.5K");
    EXPECT_EQ(member.state, 0);
}

TEST_F(PriceLabel, ASpeedLabelKeepsItsFormWhenTheMoneyChanges) {
    label.SetSpeed(12);
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(member.state, 0);  // no player: speed 0
    // 1000 would cover 12 if it were a price. The text without a dollar sign and the state of 0
    // show that a money change does not turn a speed label into a price label.
    world->SetMoney(BigNumber(1000.0));
    EXPECT_EQ(text.text, "12");
    EXPECT_EQ(member.state, 0);

    label.showProgress = true;
    // The speed is 0 without a player, so a need of 0 is just met: state 1 and a full bar.
    label.SetSpeed(0);
    EXPECT_EQ(text.text, "0/0");
    EXPECT_EQ(member.state, 1);
    EXPECT_FLOAT_EQ(bar.fillAmount(), 1.f);
}

TEST_F(PriceLabel, ADestroyedLabelNoLongerListens) {
    label.SetPrice(BigNumber(80.0));
    engine::Destroy(root);
    StepFrame();
    world->SetMoney(BigNumber(100.0));  // would reach a dead label
    // The member lives on its own object, so it can still be read after root is gone. 100 covers
    // the price of 80, so a late redraw would have set it to 1.
    EXPECT_EQ(member.state, 0);
}

}  // namespace
