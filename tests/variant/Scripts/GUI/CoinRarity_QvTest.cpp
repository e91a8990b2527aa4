/*
 * Fills a badge with a rarity's name, its colour and a bonus percentage. The colours come from the
 * app manager, indexed by the rarity's value, so the tests vary both the value and whether a
 * manager exists. Values without a colour still show something readable and log an error, and a
 * missing manager is reported only once.
 */
#include "variant/Scripts/GUI/CoinRarity_Qv.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

using namespace engine;
using game::Rarity;
using variant::CoinRarity_Qv;

namespace {

// Gives every rarity its own red, such as 0.2 for 2 and 0.7 for 7, so a colour taken from the
// wrong index shows up in the comparison.
Color Shade(int rarity) { return {0.1f * static_cast<float>(rarity), 0.5f, 1.f, 1.f}; }

// A badge with its two labels, beside an app manager that colours the eight rarities (never started:
// its colours are all this needs).
class CoinRarity_QvTest : public testsupport::EngineTest {
protected:
    CoinRarity_QvTest() {
        GameObject& go = GameObject::Create("CoinRarity");
        badge = &go.AddComponent<CoinRarity_Qv>();
        badge->rarityText = Label(go, "RarityText");
        badge->bonuscoin = Label(go, "BonusCoin");
    }
    static Text& Label(GameObject& parent, const char* name) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetParent(parent.transform(), false);
        return go.AddComponent<Text>();
    }
    // Kept out of the constructor so that a test can run without a manager. The entries are pushed
    // in order from 0 to 7, which makes each index equal to its rarity's value.
    void AddApp() {
        auto& app = GameObject::Create("AppManager").AddComponent<variant::AppManager_Qv>();
        for (int r = 0; r < 8; ++r) app.rarityColors.push_back(Shade(r));
    }

    CoinRarity_Qv* badge = nullptr;
};

// What goes into the badge and what it must show; errors is the number of errors that one call may
// log.
struct BadgeCase {
    Rarity rarity;
    int bonus;
    const char* name;
    const char* bonusText;
    Color colour;
    int errors;
    friend void PrintTo(const BadgeCase& c, std::ostream* os) { *os << c.name << " " << c.bonus; }
};
class CoinRarityBadge : public CoinRarity_QvTest, public testing::WithParamInterface<BadgeCase> {};

// A value past the colour list is checked and logged, and shows its number, not another rarity's name.
TEST_P(CoinRarityBadge, ShowsTheRarityInItsColourAndTheBonusAsAPercentage) {
    AddApp();
    testsupport::LogCapture log;
    badge->SetData(GetParam().rarity, GetParam().bonus);
    EXPECT_EQ(badge->rarityText->text, GetParam().name);
    EXPECT_EQ(badge->rarityText->color, GetParam().colour);
    EXPECT_EQ(badge->bonuscoin->text, GetParam().bonusText);
    EXPECT_EQ(static_cast<int>(log.Errors().size()), GetParam().errors);
}
// 8 is the first index past the eight colours and -1 lies before them, so both show the bare
// number in white with one error. The plus sign is fixed text, so a bonus of -5 reads "+ -5 %".
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinRarityBadge,
    testing::Values(BadgeCase{Rarity::Epic, 15, "Epic", "+ 15 %", Shade(2), 0},
                    BadgeCase{Rarity::Common, 0, "Common", "+ 0 %", Shade(0), 0},
                    BadgeCase{Rarity::Emerald, -5, "Emerald", "+ -5 %", Shade(7), 0},
                    BadgeCase{static_cast<Rarity>(8), 20, "8", "+ 20 %", Color::white, 1},
                    BadgeCase{static_cast<Rarity>(-1), 20, "-1", "+ 20 %", Color::white, 1}));

TEST_F(CoinRarity_QvTest, WithoutAnAppManagerTheNameShowsInTheLabelsOwnColourAndItSaysSoOnce) {
    // Black is neither one of the shades nor the white used for a value out of range, so finding
    // it afterwards proves the colour was left alone.
    badge->rarityText->color = Color::black;
    testsupport::LogCapture log;
    badge->SetData(Rarity::Mythic, 30);
    // The second call has to update both texts even though the missing manager has already been
    // reported.
    badge->SetData(Rarity::God, 40);
    EXPECT_EQ(badge->rarityText->text, "God");
    EXPECT_EQ(badge->rarityText->color, Color::black);
    EXPECT_EQ(badge->bonuscoin->text, "+ 40 %");
    EXPECT_EQ(log.Count("no app manager"), 1);
}

}  // namespace
