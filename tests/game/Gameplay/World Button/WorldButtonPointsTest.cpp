/*
 * Runs the concrete kinds of world point, from plain text to purchases. A point keeps the values
 * set on it, so a button shown later is filled from them, and the same setters also update a
 * button already on screen. Purchases are tried by calling OnClickUIButton directly and comparing
 * the world's money, 50 at the start, with the price. The ads and strength tests also follow state
 * kept outside the button: the shared watch counter and the world's strength level.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Gameplay/World Button/AddBarrierTimeButtonBrk_Qv.h"
#include "game/Gameplay/World Button/BuyButtonPoint_Qv.h"
#include "game/Gameplay/World Button/TextButtonPoint_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeStrengthPointBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"
#include "tests/game/Gameplay/World Button/WorldButtonTestSupport.h"

using namespace game;
using foundation::BigNumber;

namespace {

using WorldButtonPoints = worldbuttontest::WorldButtonTest;

std::string Content(TextButtonBrk_Qv* follower) {
    return follower && follower->contentTextPro ? follower->contentTextPro->text : "<none>";
}

TEST_F(WorldButtonPoints, ValuesSetWhileHiddenShowOnTheNextButton) {
    auto& text = MakePoint<TextButtonPoint_Qv>(content::kTextButtonPrefab);
    text.SetContent("COLLECT");
    text.OnCharacterEnter(character);
    EXPECT_EQ(Content(text.Shown()), "COLLECT");
    // The first SetContent ran with no button shown, this one finds a button on screen, and the
    // setter has to serve both.
    text.SetContent("COLLECT ALL");
    EXPECT_EQ(Content(text.Shown()), "COLLECT ALL");

    auto& offer = MakePoint<AddBarrierTimeButtonBrk_Qv>(content::kTextButtonPrefab);
    offer.SetTime(7);
    offer.OnCharacterEnter(character);
    EXPECT_EQ(Content(offer.Shown()), "+7 minutes");
}

// A fresh button and a price change write the price the same way, so a sale shows one text.
TEST_F(WorldButtonPoints, TheSellButtonWritesOnePriceFormat) {
    auto& sell = MakePoint<WorldSellButtonBrk_Qv>(content::kTextButtonPrefab);
    sell.SetPrice(BigNumber(1540.0));
    sell.OnCharacterEnter(character);
    EXPECT_EQ(Content(sell.Shown()), "$1.5K");
    sell.SetPrice(BigNumber(2500.0));
    EXPECT_EQ(Content(sell.Shown()), "$2.5K");
    sell.OnCharacterEnter(character);
    EXPECT_EQ(Content(sell.Shown()), "$2.5K");
}

TEST_F(WorldButtonPoints, TheUpgradeButtonCountsLevelsFromOne) {
    auto& upgrade = MakePoint<UpgradeButtonPointBrk_Qv>(content::kUpgradeButtonPrefab);
    // Levels are passed in from 0 and shown plus one, so 0 reads "Level 1" and the 4 below reads
    // "Level 5".
    upgrade.SetLevel(0, BigNumber(30.0));
    upgrade.OnCharacterEnter(character);
    StepFrame();
    ASSERT_NE(upgrade.Shown(), nullptr);
    EXPECT_EQ(upgrade.Shown()->levelText->text, "Level 1");
    EXPECT_EQ(upgrade.Shown()->priceText->priceText->text, "$30");
    upgrade.SetLevel(4, BigNumber(90.0));
    EXPECT_EQ(upgrade.Shown()->levelText->text, "Level 5");
}

TEST_F(WorldButtonPoints, ABuyPaysFromTheWorldAndSucceedsOnlyWhenTheMoneyCovers) {
    auto& buy = MakePoint<BuyButtonPoint_Qv>(content::kBuyButtonPrefab);
    int bought = 0;
    buy.OnBuySuccess = [&] { ++bought; };
    buy.SetPrice(BigNumber(30.0));
    // No character has entered, so the purchase does not depend on a button being shown. 50 - 30
    // leaves 20, which no longer covers 30.
    buy.OnClickUIButton();
    EXPECT_EQ(bought, 1);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 20.0);
    buy.OnClickUIButton();  // 20 left: refused, nothing spent
    EXPECT_EQ(bought, 1);
    EXPECT_DOUBLE_EQ(world->Money().ToDouble(), 20.0);
}

TEST_F(WorldButtonPoints, AWatchAdsButtonReadsTheSharedCounterAndFollowsIt) {
    // Set before the point exists, so the 1 in "1/3" comes from reading the stored count. The
    // later 2 has to arrive through the subscription.
    data->SetWatchCount(1);
    auto& ads = MakePoint<WatchAdsButtonBrk_Qv>(content::kTextButtonPrefab);
    ads.SetTotal(3);
    StepFrame();  // Start subscribes to the counter
    ads.OnCharacterEnter(character);
    EXPECT_EQ(Content(ads.Shown()), "1/3");
    data->SetWatchCount(2);
    EXPECT_EQ(Content(ads.Shown()), "2/3");

    int paid = 0;
    ads.OnGetSucess = [&] { ++paid; };
    // A count of 3 meets the total of 3, so the click pays at once and leaves the counter at 0,
    // which the visible button then shows.
    data->SetWatchCount(3);
    ads.OnClickUIButton();  // enough views saved: paid without an ad
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Content(ads.Shown()), "0/3");
}

// The lava strength ladder: 50 for the first level, × 1.5 for each next.
class StrengthStand : public worldbuttontest::WorldButtonTest {
protected:
    // Member initialisers run before this body, so stand already exists when the strength data is
    // put into the world. The frame at the end comes after that, so the point starts with the data
    // in place.
    StrengthStand() {
        auto strength = std::make_shared<StrengthDataBrk_Qv>();
        strength->ID = "s";
        strength->BaseUpgradePrice = BigNumber(50.0);
        strength->priceMult = 1.5f;
        strength->BaseStrength = BigNumber(10.0);
        strength->strengthMult = 1.f;
        world->Strength = strength;
        StepFrame();
    }
    UpgradeStrengthPointBrk_Qv& stand =
        MakePoint<UpgradeStrengthPointBrk_Qv>(content::kUpgradeStrengthButtonPrefab);
};

TEST_F(StrengthStand, BuysTheNextLevelWithTheWorldsMoneyAndRefreshesItsButton) {
    StepFrame();
    stand.OnCharacterEnter(character);
    ASSERT_NE(stand.Shown(), nullptr);
    EXPECT_EQ(stand.Shown()->priceText->priceText->text, "$50");
    // The whole balance of 50 pays for the first level, and the next price is 50 × 1.5 = 75,
    // written to the button that is already showing.
    stand.OnClickUIButton();
    EXPECT_EQ(world->Strength->Level(), 1);
    EXPECT_TRUE(world->Money().IsZero());
    EXPECT_DOUBLE_EQ(stand.price.ToDouble(), 75.0);
    EXPECT_EQ(stand.Shown()->priceText->priceText->text, "$75");

    stand.OnClickUIButton();  // 0 left: no level
    EXPECT_EQ(world->Strength->Level(), 1);
}

TEST_F(StrengthStand, ItsGuideLineHidesWhenTheButtonShowsOrTheMoneyFallsShort) {
    auto& guide = engine::GameObject::Create("Guide").AddComponent<TutorialPointBrk_Qv>();
    guide.lineTemplate = engine::Prefab::Find(content::kTutorialLinePrefab);
    stand.tutorial = guide;
    StepFrame();
    guide.Show();
    world->SetMoney(BigNumber(60.0));  // still pays 50
    EXPECT_TRUE(guide.IsShowing());
    // 40 no longer covers the price of 50. No button is shown at this moment, so the money change
    // alone hides the guide.
    world->SetMoney(BigNumber(40.0));
    EXPECT_FALSE(guide.IsShowing());

    // The money stays at 40 from here on, so the second hiding comes from the character's enter
    // and not from a money change.
    guide.Show();
    stand.OnCharacterEnter(character);
    EXPECT_FALSE(guide.IsShowing());
}

}  // namespace
