/*
 * Covers buying workers, drawing a rare variant and loading workers from JSON. Purchases are
 * counted in the preferences store under the worker's ID, and a base worker also looks at its
 * variants to decide whether it counts as bought. The draw is random, so it is tested by frequency
 * over many draws from a fixed seed. The file tests try values just outside the enumerations and
 * then a file that uses values at their upper ends.
 */
#include "variant/Scripts/Datas/WorkerData_Qv.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "support/ContentTest.h"
#include "support/VariantTest.h"

namespace {
using variant::WorkerData_Qv;

class WorkerData : public testsupport::VariantTest {};

TEST_F(WorkerData, BeingBoughtSavesTheCountThenAnnouncesIt) {
    auto worker = MakeWorker("porter", 0);
    std::vector<std::string> heard;
    // Reads the stored count from inside the callback, which is the only moment that shows the
    // order. If the event came before the save, the entry would read "porter 1 saved 0".
    auto update = WorkerData_Qv::OnUpdateBoughtCount.Subscribe([&](WorkerData_Qv& w, int count) {
        heard.push_back(w.ID + " " + std::to_string(count) + " saved " + std::to_string(w.BoughtCount()));
    });
    auto bought = WorkerData_Qv::OnBought.Subscribe([&] { heard.push_back("bought"); });
    worker->BeBought();
    EXPECT_EQ(worker->BoughtCount(), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"porter 1 saved 1", "bought"}));
    worker->BeBought();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("worker_bought_count_porter"), 2);
}

TEST_F(WorkerData, ABoughtVariantCountsForItsBaseWorker) {
    auto worker = MakeWorker("porter", 0);
    auto gold = MakeWorker("portergold", 0);
    // Links the variant to its base. IsBought() looks through this link, while BoughtCount()
    // reports only the worker's own purchases, so the two can disagree.
    worker->otherWorkers = {gold};
    EXPECT_FALSE(worker->IsBought());
    gold->BeBought();
    EXPECT_TRUE(worker->IsBought());
    EXPECT_EQ(worker->BoughtCount(), 0) << "its own count stays";
    EXPECT_FALSE(MakeWorker("alone", 1)->IsBought());
}

// The draw weighs the worker 100 and its variants 20, 10, 5 and 1 in turn.
struct RareCase {
    const char* name;
    int variants;
    std::vector<double> chances;  // the worker's, then each variant's
    friend void PrintTo(const RareCase& c, std::ostream* os) { *os << c.name; }
};
class RareDraw : public WorkerData, public testing::WithParamInterface<RareCase> {};

TEST_P(RareDraw, FollowsTheWeightTable) {
    const RareCase& c = GetParam();
    testsupport::LogCapture log;
    // A fixed seed gives the same draws on every run, so the tolerance below cannot fail now and
    // then by chance.
    engine::Random::InitState(11);
    auto worker = MakeWorker("base", 0);
    std::vector<WorkerData_Qv::Ptr> everyone{worker};
    for (int i = 0; i < c.variants; ++i) {
        worker->otherWorkers.push_back(MakeWorker("v" + std::to_string(i), 0));
        everyone.push_back(worker->otherWorkers.back());
    }
    // For a chance of 100/120 the standard deviation over 40000 draws is about 0.0019, so the
    // tolerance of 0.006 is roughly three of them. It is also smaller than the rarest chance,
    // 1/136 or about 0.0074, so a variant that never came up would fail.
    constexpr int kDraws = 40000;
    std::map<const WorkerData_Qv*, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[worker->GetRareData().get()];
    for (size_t i = 0; i < everyone.size(); ++i) {
        // A worker without an entry in chances is expected never to be drawn.
        const double expected = i < c.chances.size() ? c.chances[i] : 0.0;
        // Indexing the map adds a zero for a worker that was never drawn, so the fifth variant
        // needs no special case.
        EXPECT_NEAR(drawn[everyone[i].get()] / double(kDraws), expected, 0.006) << everyone[i]->ID;
    }
    // The draw ran 40000 times, so a count of 1 shows the message is not repeated on each draw.
    EXPECT_EQ(log.Count("only the first 4 are drawn"), c.variants > 4 ? 1 : 0) << "logged once a worker";
}

std::string CaseName(const testing::TestParamInfo<RareCase>& info) { return info.param.name; }

// Only variants that are present add to the total: one variant gives 100 + 20 = 120, four give 100
// + 20 + 10 + 5 + 1 = 136. A fifth has no weight, so the total stays at 136 and the other chances
// do not move.
INSTANTIATE_TEST_SUITE_P(
    Cases, RareDraw,
    testing::Values(RareCase{"NoVariantIsAlwaysItself", 0, {1.0}},
                    RareCase{"OneVariant", 1, {100 / 120.0, 20 / 120.0}},
                    RareCase{"FourVariants", 4, {100 / 136.0, 20 / 136.0, 10 / 136.0, 5 / 136.0, 1 / 136.0}},
                    RareCase{"AFifthVariantIsNeverDrawn",
                             5,
                             {100 / 136.0, 20 / 136.0, 10 / 136.0, 5 / 136.0, 1 / 136.0, 0.0}}),
    CaseName);

// Out-of-range enumeration values in a data file are refused with the file and the field named.
class WorkerFile : public testsupport::ContentTest {};

TEST_F(WorkerFile, RefusesAnEnumerationValueOutsideItsRange) {
    // 8 and 3 are one past the highest Rarity and Quality, and -1 is just below the lowest
    // SizeRarity, so both ends of the range check are tried.
    const std::pair<const char*, const char*> cases[] = {{R"({"ID": "a", "Rarity": 8})", "Rarity"},
                                                         {R"({"ID": "b", "Quality": 3})", "Quality"},
                                                         {R"({"ID": "c", "SizeRarity": -1})", "SizeRarity"}};
    int i = 0;
    for (const auto& [json, field] : cases) {
        // Each case gets its own path, so the message must name the file just written and not an
        // earlier one.
        const std::string path = "Workers/bad" + std::to_string(i++);
        Write(path, json);
        try {
            engine::Resources::Load<WorkerData_Qv>(path);
            ADD_FAILURE() << field << " was taken";
        } catch (const engine::ResourceError& e) {
            EXPECT_NE(std::string(e.what()).find(path + ".json: field '" + field + "' is out of range"),
                      std::string::npos)
                << e.what();
        }
    }
    // Rarity 7 and Quality 2 sit right below the refused 8 and 3, which shows the limits are not
    // too tight. The lucky workers are written inline as nested objects.
    Write("Workers/egg", R"({"ID": "egg", "Rarity": 7, "Quality": 2, "SizeRarity": 6, "timeReady": 600,
        "luckyWorkers": [{"luckyWorker": {"ID": "x"}, "Ratio": 3}, {"luckyWorker": {"ID": "y"}, "Ratio": 1}]})");
    const auto egg = engine::Resources::Load<WorkerData_Qv>("Workers/egg");
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->Rarity, game::Rarity::Emerald);
    EXPECT_EQ(egg->Quality, variant::WorkerQuality::Diamond);
    EXPECT_EQ(egg->SizeRarity, variant::SizeRarity::Halloween);
    EXPECT_TRUE(egg->IsLuckyEgg());
    EXPECT_EQ(egg->luckyWorkers[1].luckyWorker->ID, "y");
    EXPECT_EQ(egg->luckyWorkers[1].Ratio, 1);
}

}  // namespace
