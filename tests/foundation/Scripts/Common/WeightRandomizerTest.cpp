/*
 * Draws items at random by weight and checks the odds, the total and the fallbacks when no item
 * can win. Weights at or below zero add nothing to the total, and the list handed in stays shared
 * with the randomizer.
 */
#include "foundation/Scripts/Common/WeightRandomizer.h"

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace {

using foundation::WeightData;
using foundation::WeightRandomizer;

class Weighted : public testing::Test {
protected:
    // The counts below come from random draws, so the seed is fixed to give the same counts on
    // every run.
    Weighted() { engine::Random::InitState(2024); }
    std::map<std::string, int> Tally(const WeightRandomizer<std::string>& r, int draws) {
        std::map<std::string, int> counts;
        for (int i = 0; i < draws; ++i) counts[r.GetRandomItem()] += 1;
        return counts;
    }
};

TEST_F(Weighted, PicksInProportionToPositiveWeights) {
    WeightRandomizer<std::string> r;
    r.AddItem("A", 1.f);
    r.AddItem("B", 3.f);
    EXPECT_FLOAT_EQ(r.TotalWeight(), 4.f);
    auto counts = Tally(r, 8000);
    // A holds 1 of the total 4, so 8000 draws should give about 2000. The margin of 200 is roughly
    // five standard deviations, wide enough to survive a change of seed.
    EXPECT_NEAR(counts["A"], 2000, 200);
    EXPECT_NEAR(counts["B"], 6000, 200);
}

TEST_F(Weighted, ZeroAndNegativeWeightsAreSkippedInTheTotal) {
    WeightRandomizer<std::string> r(
        WeightRandomizer<std::string>::Items{{"A", 0.f}, {"B", 5.f}, {"C", -2.f}});
    EXPECT_FLOAT_EQ(r.TotalWeight(), 5.f);
    auto counts = Tally(r, 2000);
    // Allows up to five draws to land on the zero-weight A, but none on C.
    EXPECT_GE(counts["B"], 1995);
    EXPECT_EQ(counts["C"], 0);
}

TEST_F(Weighted, AllZeroWeightsGiveTheFirstItem) {
    WeightRandomizer<std::string> r(WeightRandomizer<std::string>::Items{{"first", 0.f}, {"second", 0.f}});
    EXPECT_EQ(Tally(r, 100)["first"], 100);
}

TEST_F(Weighted, NegativeWeightsThatKeepTheSumBelowFallBackToTheFirstItem) {
    // Total 1 (only B counts) but the running sum is -5 after A and -4 after B: nothing qualifies.
    WeightRandomizer<std::string> r(WeightRandomizer<std::string>::Items{{"A", -5.f}, {"B", 1.f}});
    EXPECT_EQ(Tally(r, 50)["A"], 50);
}

TEST_F(Weighted, EmptyRandomizerGivesTheDefault) {
    WeightRandomizer<std::string> r;
    EXPECT_EQ(r.GetRandomItem(), "");
    WeightRandomizer<int*> refs;
    EXPECT_EQ(refs.GetRandomItem(), nullptr);
}

TEST_F(Weighted, KeepsTheGivenListSoLaterChangesShow) {
    WeightRandomizer<std::string>::Items items{{"A", 1.f}};
    WeightRandomizer<std::string> r(items);
    items[0].Weight = 0.f;
    items.emplace_back("B", 1.f);
    // A now weighs 0 and B weighs 1. The total follows the edited list, so it cannot be a sum kept
    // from construction.
    EXPECT_FLOAT_EQ(r.TotalWeight(), 1.f);
    r.AddItem("C", 2.f);
    EXPECT_EQ(items.size(), 3u);
    const WeightRandomizer<std::string> copy = r;
    // The copy sees 0 + 1 + 2 after C was added through r, which also grew the caller's list to
    // three.
    EXPECT_FLOAT_EQ(copy.TotalWeight(), 3.f);
}

}  // namespace
