/*
 * Checks how a pile of money grows, shows its amount and pays out to the world. The fixture joins
 * a pile to a text label, records each amount the pile announces and runs one frame so that Start
 * is done before a test acts. Tests then set an income or restore an amount with Init, switch the
 * pile with Activate, and compare the label, the announced amounts and the world's money.
 */
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::MoneyProducerBrk_Qv;

// A pile with its amount label, in a world whose money starts at 50.
class MoneyPile : public testsupport::GameDataTest {
protected:
    MoneyPile() : world(MakeWorld("lava")) {
        AddLoader(world);
        engine::GameObject& go = engine::GameObject::Create("Pile");
        engine::GameObject& label = engine::GameObject::Create("MoneyText");
        label.transform().SetParent(go.transform(), false);
        pile = &go.AddComponent<MoneyProducerBrk_Qv>();
        pile->moneyText = label.AddComponent<engine::TextMesh>();
        saved =
            pile->OnUpdateMoney.Subscribe([this](const BigNumber& v) { announced.push_back(v.ToString()); });
        StepFrame();  // Start
    }
    std::string Text() const { return pile->moneyText->text; }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    MoneyProducerBrk_Qv* pile = nullptr;
    std::vector<std::string> announced;
    // Declared after the vector its callback writes to, so it is destroyed before that vector.
    engine::Subscription saved;
};

TEST_F(MoneyPile, GrowsOncePerSecondByIncomeRaisedByTheMultiplier) {
    content::RegisterAll();
    auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
    ASSERT_TRUE(StepUntil([] { return game::DataManagerBrk_Qv::Ins()->IsLoaded; }, 2.0));
    // A multiplier of 1 adds the income once more: 10 x (1 + 1) = 20 for each tick.
    data.MoneyMult = 1.f;
    pile->SetIncome(BigNumber(10.0));
    pile->Activate(true);
    StepFrame();  // never reset: the first active frame ticks
    EXPECT_EQ(Text(), "$20");
    StepSeconds(0.5);
    EXPECT_EQ(Text(), "$20");
    // 1.1 s have now passed since the first tick, enough for one more and not for two, so the
    // amount goes from 20 to 40.
    StepSeconds(0.6);
    EXPECT_EQ(Text(), "$40");
    EXPECT_EQ(announced, (std::vector<std::string>{"20", "40"}));
}

TEST_F(MoneyPile, InactivePileHidesItsTextKeepsItsAmountAndEarnsNothing) {
    pile->SetIncome(BigNumber(3.0));
    pile->Init(BigNumber(7.0));
    pile->Activate(false);
    // Two seconds would bring at least one tick to an active pile, so an amount that is still 7
    // shows that time spent inactive earns nothing.
    StepSeconds(2.0);
    EXPECT_FALSE(pile->moneyText->gameObject().activeSelf());
    EXPECT_EQ(pile->CurrentValue().ToString(), "7");
    // No frame runs before the next checks, so Activate itself must bring the label and its text
    // back.
    pile->Activate(true);
    EXPECT_TRUE(pile->moneyText->gameObject().activeSelf());
    EXPECT_EQ(Text(), "$7");
    EXPECT_TRUE(announced.empty()) << "Init shows a restored amount without writing it back";
}

struct CollectCase {
    double pile;
    bool pays;
};
class PileCollect : public MoneyPile, public testing::WithParamInterface<CollectCase> {};

// The limit is strict: 0.5 stays in the pile and 0.51 is paid. A refused collect changes nothing
// and raises no event.
TEST_P(PileCollect, PaysOnlyAboveHalfACoinAndEmptiesThePile) {
    const CollectCase c = GetParam();
    int collects = 0;
    int collected = 0;
    // OnCollect is shared by all piles, while OnCollected belongs to this one; a payout must raise
    // each of them once.
    auto any = MoneyProducerBrk_Qv::OnCollect.Subscribe([&] { ++collects; });
    auto own = pile->OnCollected.Subscribe([&](MoneyProducerBrk_Qv&) { ++collected; });
    pile->Init(BigNumber(c.pile));
    pile->Collect();
    EXPECT_EQ(collects, c.pays ? 1 : 0);
    EXPECT_EQ(collected, c.pays ? 1 : 0);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 50.0 + (c.pays ? c.pile : 0.0));
    EXPECT_DOUBLE_EQ(pile->CurrentValue().ToDouble(), c.pays ? 0.0 : c.pile);
    EXPECT_EQ(announced, c.pays ? std::vector<std::string>{"0"} : std::vector<std::string>{});
}
INSTANTIATE_TEST_SUITE_P(Cases, PileCollect,
                         testing::Values(CollectCase{0.5, false}, CollectCase{0.51, true},
                                         CollectCase{0.0, false}, CollectCase{25.0, true}));

TEST_F(MoneyPile, WalkingOntoItCollectsOnlyThePlayersPile) {
    auto& character = engine::GameObject::Create("Walker").AddComponent<engine::CharacterController>();
    pile->Init(BigNumber(12.0));
    pile->IsCollectable = false;
    pile->OnCharacterEnter(character);
    // The refused visit must also leave the 12 in the pile, since the second visit pays it in
    // full: 50 + 12 = 62.
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 50.0);
    pile->IsCollectable = true;
    pile->OnCharacterEnter(character);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 62.0);
}

}  // namespace
