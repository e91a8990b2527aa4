/*
 * Checks a strength ladder whose price, required experience and strength are computed from a
 * level, while the level itself is kept in PlayerPrefs. Earn turns experience into levels, and the
 * level read back decides UpgradePrice, CurrentStrength and NextStrength. A damaged save therefore
 * has to be caught where Level reads it, and the tests store negative, textual and oversized
 * values to see it read as 0.
 */
#include "game/Data/Level/StrengthDataBrk_Qv.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "support/GameDataTest.h"

namespace {
using foundation::BigNumber;
using game::StrengthDataBrk_Qv;

// Price and experience are the same for all tests: the price starts at 100 and doubles, the
// requirement starts at 10 and grows by half, giving 10, 15, 22.5 and 33.75. Only the strength
// rule varies.
std::shared_ptr<StrengthDataBrk_Qv> MakeStrength(float strengthMult, double strengthAdd) {
    auto s = std::make_shared<StrengthDataBrk_Qv>();
    s->ID = "lvstrength";
    s->BaseUpgradePrice = BigNumber(100.0);
    s->priceMult = 2.f;
    s->BaseUpgradeExp = BigNumber(10.0);
    s->expMult = 1.5f;
    s->BaseStrength = BigNumber(10.0);
    s->strengthMult = strengthMult;
    s->strengthAdd = BigNumber(strengthAdd);
    return s;
}

struct FormulaCase {
    float strengthMult;
    double strengthAdd;
    int level;
    double price, exp, strength;
};
class StrengthFormulas : public testing::TestWithParam<FormulaCase> {};

// At level 3 the price is 100 * 2^3 = 800 and the experience 10 * 1.5^3 = 33.75. Strength is 10 +
// 3 * 5 = 25 when it only adds and 10 * 2^3 = 80 when it only multiplies. Level 0 gives the base
// values.
TEST_P(StrengthFormulas, GrowOncePerLevel) {
    const FormulaCase& c = GetParam();
    const auto s = MakeStrength(c.strengthMult, c.strengthAdd);
    EXPECT_DOUBLE_EQ(s->GetPriceByFormula(c.level).ToDouble(), c.price);
    EXPECT_DOUBLE_EQ(s->GetExpByFormula(c.level).ToDouble(), c.exp);
    EXPECT_DOUBLE_EQ(s->GetStrength(c.level).ToDouble(), c.strength);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthFormulas,
                         testing::Values(FormulaCase{1.f, 5.0, 0, 100.0, 10.0, 10.0},
                                         FormulaCase{1.f, 5.0, 3, 800.0, 33.75, 25.0},
                                         FormulaCase{2.f, 0.0, 3, 800.0, 33.75, 80.0}));

class StrengthLevels : public testsupport::GameDataTest {
protected:
    std::shared_ptr<StrengthDataBrk_Qv> ladder = MakeStrength(1.f, 5.0);
};

TEST_F(StrengthLevels, OneLargeEarnGivesSeveralLevelsEachLogged) {
    AddAnalytics();
    std::vector<int> levels;
    auto sub = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([&](int level) { levels.push_back(level); });
    // The sum is 48.5; the three levels take 47.5, and the 1 left is short of the next requirement
    // of 33.75.
    ladder->Earn(BigNumber(10.0 + 15.0 + 22.5 + 1.0));  // three requirements in a row, 1 left over
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ladder->Level(), 3);
    EXPECT_NEAR(ladder->CurrentExp().ToDouble(), 1.0, 1e-9);
    EXPECT_EQ(SentEvents("up_strength_level"),
              (std::vector<std::string>{"level=level_1 ", "level=level_2 ", "level=level_3 "}));
}

// A requirement of zero is met by any amount, so climbing on it would never end. Earn stops
// instead, keeps 5 + 5 = 10 and logs the error on the first call only.
TEST_F(StrengthLevels, ARequirementOfNothingEndsTheEarnAndIsLoggedOnce) {
    ladder->BaseUpgradeExp = BigNumber::Zero;
    testsupport::LogCapture log;
    ladder->Earn(BigNumber(5.0));
    ladder->Earn(BigNumber(5.0));
    EXPECT_EQ(ladder->Level(), 0);
    EXPECT_DOUBLE_EQ(ladder->CurrentExp().ToDouble(), 10.0) << "the experience is kept";
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(StrengthLevels, NegativeOrUnreadableSavedLevelReadsAsTheFirstStep) {
    testsupport::LogCapture log;
    engine::PlayerPrefs::SetInt(ladder->LevelKey(), -4);
    EXPECT_EQ(ladder->Level(), 0);
    EXPECT_EQ(ladder->Level(), 0);
    EXPECT_DOUBLE_EQ(ladder->UpgradePrice().ToDouble(), 100.0);
    engine::PlayerPrefs::SetString(ladder->LevelKey(), "three");
    EXPECT_EQ(ladder->Level(), 0);
    // Level and UpgradePrice read the damaged save several times, but only a new damaged value,
    // first -4 and then the text, adds a line.
    EXPECT_EQ(log.Count("strength_level_lvstrength"), 2) << "each damaged value logged once";
    // Climbing starts from the level as read, 0, and so replaces the unreadable text with 1.
    ladder->UpLevel();
    EXPECT_EQ(ladder->Level(), 1);
}

class StrengthSavedLevel : public StrengthLevels, public testing::WithParamInterface<int> {};

TEST_P(StrengthSavedLevel, OutOfRangeReadsAsTheFirstStepLoggedWithTheDefault) {
    testsupport::LogCapture log;
    engine::PlayerPrefs::SetInt(ladder->LevelKey(), GetParam());
    EXPECT_EQ(ladder->Level(), 0);
    EXPECT_DOUBLE_EQ(ladder->UpgradePrice().ToDouble(), 100.0);
    // Read as level 0, the next strength is that of level 1: 10 + 5 = 15. Adding one to a raw
    // INT_MAX would overflow.
    EXPECT_DOUBLE_EQ(ladder->NextStrength().ToDouble(), 15.0);
    ASSERT_EQ(log.Count("strength_level_lvstrength"), 1);
    EXPECT_EQ(log.Count("the default 0"), 1);
    EXPECT_EQ(log.Count(std::to_string(GetParam())), 0) << "the line names the default, not the value";
}

// kMaxLevel + 1 is the smallest level that is too high; the test below shows that kMaxLevel itself
// is accepted.
INSTANTIATE_TEST_SUITE_P(Levels, StrengthSavedLevel,
                         testing::Values(-4, INT_MIN, foundation::PlayerPrefsExtension::kMaxLevel + 1,
                                         INT_MAX));

TEST_F(StrengthLevels, TheWidestSavedLevelIsPricedAtOnce) {
    // A flat ladder keeps its price; a growing one saturates instead of looping a million times.
    const int top = foundation::PlayerPrefsExtension::kMaxLevel;
    engine::PlayerPrefs::SetInt(ladder->LevelKey(), top);
    ladder->priceMult = 1.f;
    EXPECT_EQ(ladder->Level(), top);
    EXPECT_DOUBLE_EQ(ladder->UpgradePrice().ToDouble(), 100.0);
    EXPECT_DOUBLE_EQ(ladder->CurrentStrength().ToDouble(), 10.0 + 5.0 * top);
    ladder->priceMult = 2.f;
    // With a top level of 1000000 the doubling alone gives about 10^301030, while the bound,
    // 1000^100000, is 10^300000.
    EXPECT_GT(ladder->UpgradePrice(), BigNumber(1.0, 100000)) << "2^1000000 is far beyond 1000^100000";
}

// Nothing is saved yet, so each value must come from the base numbers.
TEST_F(StrengthLevels, NewInstallStartsAtLevelZeroWithoutExperience) {
    EXPECT_EQ(ladder->Level(), 0);
    EXPECT_TRUE(ladder->CurrentExp().IsZero());
    EXPECT_DOUBLE_EQ(ladder->UpgradePrice().ToDouble(), 100.0);
    EXPECT_DOUBLE_EQ(ladder->CurrentStrength().ToDouble(), 10.0);
    EXPECT_DOUBLE_EQ(ladder->NextStrength().ToDouble(), 15.0);
}

}  // namespace
