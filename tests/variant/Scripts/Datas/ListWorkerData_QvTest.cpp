/*
 * Checks how a worker catalogue turns saved purchases into progress: the highest worker bought,
 * the one to buy next, and the range bots may buy from. The progress rules run as a table of cases
 * over catalogues made in code, and the bots' range has a test of its own. Purchases are made
 * through BeBought on the workers, before the catalogue is asked.
 */
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"

#include <gtest/gtest.h>

#include "support/VariantTest.h"

namespace {

class ListWorkerData : public testsupport::VariantTest {
protected:
    // Puts a blank after each ID, the last included, so two workers read "w0 w1 ".
    static std::string Ids(const std::vector<variant::WorkerData_Qv::Ptr>& workers) {
        std::string out;
        for (const auto& w : workers) out += w->ID + " ";
        return out;
    }
};

// Which worker the progress rules start from, and which comes next.
struct ProgressCase {
    const char* name;
    int size;
    std::vector<int> bought;  // positions with a saved purchase
    int variantBoughtOf;      // a rarer variant of this position is bought; -1 for none
    const char* highest;
    const char* next;
    // GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of
    // the struct.
    friend void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }
};
class Progress : public ListWorkerData, public testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, StartsFromTheLastBoughtWorker) {
    const ProgressCase& c = GetParam();
    auto catalogue = MakeCatalogue(c.size);
    for (int i : c.bought) catalogue->Datas[size_t(i)]->BeBought();
    if (c.variantBoughtOf >= 0) {
        // The variant hangs on its base worker through otherWorkers and is not in Datas, yet its
        // purchase counts for the base: with position 2 the highest is "w2", not "gold".
        auto gold = MakeWorker("gold", c.variantBoughtOf);
        catalogue->Datas[size_t(c.variantBoughtOf)]->otherWorkers = {gold};
        gold->BeBought();
    }
    EXPECT_EQ(catalogue->GetHighestBought()->ID, c.highest);
    EXPECT_EQ(catalogue->GetNextBuyWorker()->ID, c.next);
}

std::string CaseName(const testing::TestParamInfo<ProgressCase>& info) { return info.param.name; }

// "Last" means position, not time: buying 3 and then 1 still gives w3. At the end of the catalogue
// the next worker is the last one again, as with w4 of five or the single w0.
INSTANTIATE_TEST_SUITE_P(Cases, Progress,
                         testing::Values(ProgressCase{"NothingBought", 5, {}, -1, "w0", "w1"},
                                         ProgressCase{"AOneWorkerCatalogue", 1, {}, -1, "w0", "w0"},
                                         ProgressCase{"TheLastBoughtWins", 5, {3, 1}, -1, "w3", "w4"},
                                         ProgressCase{"TheLastCannotBeOvertaken", 5, {4}, -1, "w4", "w4"},
                                         ProgressCase{"OnlyAVariantBought", 5, {1}, 2, "w2", "w3"}),
                         CaseName);

TEST_F(ListWorkerData, BotsBuyFromTheHighestBoughtUpToTheGap) {
    auto catalogue = MakeCatalogue(8, 2);
    EXPECT_EQ(Ids(catalogue->GetBotBuyableWorkers()), "w0 w1 w2 ") << "nothing bought";
    catalogue->Datas[3]->BeBought();
    EXPECT_EQ(Ids(catalogue->GetBotBuyableWorkers()), "w3 w4 w5 ");
    // With w3 bought and a gap of 2 the limit is index 5. CanBotBuy also accepts w0 to w2, which
    // the list above leaves out because it starts at the highest bought.
    for (const auto& worker : catalogue->Datas)
        EXPECT_EQ(catalogue->CanBotBuy(*worker), worker->Index <= 5) << worker->ID;
    EXPECT_EQ(variant::ListWorkerData_Qv().GetHighestBought(), nullptr) << "an empty catalogue";
}

}  // namespace
