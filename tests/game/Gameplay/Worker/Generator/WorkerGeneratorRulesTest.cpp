/*
 * Checks the spawner's arithmetic and draw rules by setting its fields and calling its methods
 * directly, without stepping a frame. A draw starts from the base worker and can end in a rare
 * variant, an event worker or the base itself, depending on weights, miss counters and the time of
 * day. The counters live in the generator and change from draw to draw, so the order of calls
 * within a test matters. Tests set isInitialized by hand to tell the first batch from later
 * spawns. The last two tests cover grid bands and the zones that hand out positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Worker/Generator/PointGridBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/SquareZoneBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::QualityPity;
using game::WorkerGeneratorBrk_Qv;
using game::WorkerQualityLava;

// A generator on its own, and a base worker with a Gold variant, a Diamond variant and a Heaven event
// worker.
class GeneratorRules : public testsupport::GameDataTest {
protected:
    GeneratorRules() {
        generator = &Add<WorkerGeneratorBrk_Qv>("Generator");
        base = MakeWorker("w1", 1);
        gold = Variant("w1g", WorkerQualityLava::Gold);
        diamond = Variant("w1d", WorkerQualityLava::Diamond);
        // Linked through EventWorkers and not RareWorkers, so the weighted draw cannot return it.
        heaven = MakeWorker("w1e", 1);
        heaven->Quality = WorkerQualityLava::Heaven;
        base->RareWorkers = {gold, diamond};
        base->EventWorkers = {heaven};
    }
    static WorkerPtr Variant(const std::string& id, WorkerQualityLava quality) {
        auto w = MakeWorker(id, 1);
        w->Quality = quality;
        return w;
    }
    // Adds a manager, so call it once in a test and change the running event through Ins()
    // afterwards. Whether it is day is read from the saved preference, not from the manager added
    // here.
    void Night(WorkerQualityLava quality) {
        auto& dayTime = Add<game::DayTimeManager_Qv>("DayTime");
        dayTime.CurrentEvent = std::make_shared<game::EventData_Qv>();
        dayTime.CurrentEvent->WorkerType = quality;
        foundation::PlayerPrefsExtension::SetBool(game::DayTimeManager_Qv::IS_DAY_TIME, false);
    }
    // Draws in sequence from one generator, so a miss in one draw counts towards the next.
    std::vector<std::string> Draw(int times) {
        std::vector<std::string> ids;
        for (int i = 0; i < times; ++i) ids.push_back(generator->GetRareWorker(base)->ID);
        return ids;
    }

    WorkerGeneratorBrk_Qv* generator = nullptr;
    WorkerPtr base, gold, diamond, heaven;
};

struct BatchCase {
    int maxWorkerNumb;
    int points;  // fixed points; -1 for grid mode
    // The exact set of sizes that must occur: a size that never comes up fails the test just like
    // one too many.
    std::set<int> sizes;
};

TEST_F(GeneratorRules, FirstBatchIsThreeToOneUnderTheTargetCappedByThePointsAndNeverNegative) {
    // The size is the target less 1 to 3. Target 10 gives 7 to 9, or 6 when there are 6 points.
    // Target 2 gives 1, 0 and -1, and the last is raised to 0.
    const BatchCase cases[] = {
        {10, 20, {7, 8, 9}}, {10, 6, {6}}, {10, -1, {7, 8, 9}}, {2, -1, {0, 1}}, {0, -1, {0}}, {0, 5, {0}},
    };
    for (const BatchCase& c : cases) {
        generator->maxWorkerNumb = c.maxWorkerNumb;
        generator->useFixedSpawnPoints = c.points >= 0;
        // Null points are enough because the batch size depends on their number alone. The max
        // turns the -1 of grid mode into an empty list.
        generator->spawnPoints.assign(static_cast<size_t>(std::max(0, c.points)), nullptr);
        std::set<int> seen;
        // Many draws, so that every possible size has practically surely come up.
        for (int i = 0; i < 300; ++i) seen.insert(generator->DrawBatchSize());
        EXPECT_EQ(seen, c.sizes) << "target " << c.maxWorkerNumb << ", points " << c.points;
    }
}

TEST_F(GeneratorRules, BaseWeightFavoursTheNearestWorkerAndFadesAboveIt) {
    struct Case {
        int position;
        float weight;
    };
    // The nearest position is 5. At and below it the weights fit 2 / (distance + 1): 2, 1, 2/3.
    // Above it the weight is 1 at one and at six steps, and 1/8 at seven.
    const Case cases[] = {{5, 2.f}, {4, 1.f}, {3, 2.f / 3.f}, {6, 1.f}, {11, 1.f}, {12, 1.f / 8.f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(WorkerGeneratorBrk_Qv::BaseWeight(c.position, 5), c.weight) << c.position;
    }
}

TEST_F(GeneratorRules, ARareVariantComesAfterItsQualitysMisses) {
    generator->RareWorkerRate = {1.f};  // only the base worker ever wins the draw
    // Limit 3, count 0. Three misses raise the count to 3, the fourth draw finds it at the limit
    // and returns the variant, and the fifth starts again at 1.
    generator->rarePities = {QualityPity{WorkerQualityLava::Diamond, {3, 0}}};
    EXPECT_EQ(Draw(5), (std::vector<std::string>{"w1", "w1", "w1", "w1d", "w1"}));
    EXPECT_EQ(generator->rarePities[0].Pity.tryCount, 1) << "the pity restarted, then one more miss";
}

TEST_F(GeneratorRules, APityAtItsMaxReturnsItsVariantAndLeavesTheOtherCountersAlone) {
    // Equal weights, so the draw could go to any of the three; Gold is certain because its counter
    // already stands at its limit of 2.
    generator->RareWorkerRate = {1.f, 1.f, 1.f};
    generator->rarePities = {QualityPity{WorkerQualityLava::Normal, {9, 4}},
                             QualityPity{WorkerQualityLava::Gold, {2, 2}},
                             QualityPity{WorkerQualityLava::Diamond, {9, 5}}};
    EXPECT_EQ(generator->GetRareWorker(base), gold);
    // The pity answered before any weighted draw took place, so these counters record no miss.
    EXPECT_EQ(generator->rarePities[0].Pity.tryCount, 4);
    EXPECT_EQ(generator->rarePities[1].Pity.tryCount, 0);
    EXPECT_EQ(generator->rarePities[2].Pity.tryCount, 5);
}

TEST_F(GeneratorRules, AWeightedDrawResetsItsQualityAndAdvancesTheOthers) {
    generator->RareWorkerRate = {1.f, 0.f, 0.f};
    // Limits of 99 keep both pities out of play. Normal wins the draw and goes from 4 to 0, while
    // Gold counts a miss and goes from 2 to 3.
    generator->rarePities = {QualityPity{WorkerQualityLava::Normal, {99, 4}},
                             QualityPity{WorkerQualityLava::Gold, {99, 2}}};
    EXPECT_EQ(generator->GetRareWorker(base), base);
    EXPECT_EQ(generator->rarePities[0].Pity.tryCount, 0);
    EXPECT_EQ(generator->rarePities[1].Pity.tryCount, 3);
}

TEST_F(GeneratorRules, AQualityWithoutAWeightIsNeverDrawnAndNoWeightAtAllKeepsTheBase) {
    // Weights follow the order Normal, Gold, Diamond. A missing entry counts as zero, which leaves
    // Gold to win all 200 draws.
    generator->RareWorkerRate = {0.f, 5.f};  // Diamond has no entry
    const auto ids = Draw(200);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "w1d"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "w1g"), 200);
    generator->RareWorkerRate.clear();
    EXPECT_EQ(Draw(20), std::vector<std::string>(20, "w1"));
}

TEST_F(GeneratorRules, AtNightTheFixedFieldAlwaysShowsTheEventWorkerOfTheRunningEvent) {
    generator->RareWorkerRate = {1.f};
    // Event workers are held back until the first batch is done, so without this the night would
    // have no effect.
    generator->isInitialized = true;
    Night(WorkerQualityLava::Heaven);
    EXPECT_EQ(Draw(10), std::vector<std::string>(10, "w1e"));
    game::DayTimeManager_Qv::Ins()->CurrentEvent->WorkerType = WorkerQualityLava::Neon;
    EXPECT_EQ(Draw(3), std::vector<std::string>(3, "w1")) << "no event worker of that quality";
}

TEST_F(GeneratorRules, ByDayOrDuringTheFirstBatchNoEventWorkerAndTheEventPityStays) {
    generator->RareWorkerRate = {1.f};
    generator->useFixedSpawnPoints = false;
    // The chance is set high so that the plain draws below can only come from the two gates, first
    // batch and daytime.
    generator->eventRate = 1.f;
    generator->eventPity = {5, 2};
    Night(WorkerQualityLava::Heaven);
    EXPECT_EQ(Draw(5), std::vector<std::string>(5, "w1")) << "first batch";
    generator->isInitialized = true;
    foundation::PlayerPrefsExtension::SetBool(game::DayTimeManager_Qv::IS_DAY_TIME, true);
    EXPECT_EQ(Draw(5), std::vector<std::string>(5, "w1")) << "by day";
    // The ten draws above were not eligible for an event worker, so they do not count as misses.
    EXPECT_EQ(generator->eventPity.tryCount, 2);
}

TEST_F(GeneratorRules, OnTheGridTheEventWorkerComesByChanceOrAfterItsMisses) {
    generator->RareWorkerRate = {1.f};
    generator->useFixedSpawnPoints = false;
    generator->isInitialized = true;
    generator->eventRate = 0.f;  // still 1 in 10000
    // The count goes 0, 1, 2, 3 over three misses; the fourth draw finds it at the limit, returns
    // the event worker and resets it.
    generator->eventPity = {3, 0};
    Night(WorkerQualityLava::Heaven);
    EXPECT_EQ(Draw(4), (std::vector<std::string>{"w1", "w1", "w1", "w1e"}));
    EXPECT_EQ(generator->eventPity.tryCount, 0);
}

TEST_F(GeneratorRules, GridBandsCoverTheDepthAndHandOutEveryXOffsetBeforeRepeating) {
    generator->rangeX = 4.f;
    generator->rangeZ = 6.f;
    // Zero segments must behave like one, which also avoids dividing by zero: a single band over
    // the full depth and the two outer x offsets.
    for (int segments : {0, 1}) {
        generator->zoneZSegment = segments;
        generator->xSegmentCount = segments;
        generator->InitZoneZ();
        ASSERT_EQ(generator->zones.size(), 1u);
        EXPECT_FLOAT_EQ(generator->zones[0].Start, -6.f);
        EXPECT_FLOAT_EQ(generator->zones[0].End, 6.f);
        EXPECT_EQ(generator->zones[0].XPositions, (std::vector<float>{-4.f, 4.f}));
    }
    // A depth of 12 in 3 bands gives -6 to -2, -2 to 2 and 2 to 6. A width of 8 in 4 segments
    // gives steps of 2, so five offsets.
    generator->zoneZSegment = 3;
    generator->xSegmentCount = 4;
    generator->InitZoneZ();
    ASSERT_EQ(generator->zones.size(), 3u);
    EXPECT_FLOAT_EQ(generator->zones[1].Start, -2.f);
    EXPECT_FLOAT_EQ(generator->zones[1].End, 2.f);
    // Compares addresses: GetZoneZ must hand back the stored band, because a copy would lose track
    // of which offsets were used.
    EXPECT_EQ(&generator->GetZoneZ(1.5f), &generator->zones[1]);
    EXPECT_EQ(&generator->GetZoneZ(40.f), &generator->zones[0]) << "outside every band: the first";
    std::set<float> pass;
    // Five draws for five offsets, so a single repeat would leave the set one short.
    for (int i = 0; i < 5; ++i) pass.insert(generator->zones[1].GetRandPosX());
    EXPECT_EQ(pass, (std::set<float>{-4.f, -2.f, 0.f, 2.f, 4.f}));
}

TEST_F(GeneratorRules, ZonesHandOutPointsAroundThemselves) {
    auto& square = Add<game::SquareZoneBrk_Qv>("Square");
    square.transform().SetPosition({10.f, 2.f, -5.f});
    // Here the ranges are full widths: 4 and 8 reach 2 and 4 to either side of the centre. The
    // generator's rangeX and rangeZ are half widths.
    square.rangeX = 4.f;
    square.rangeZ = 8.f;
    for (int i = 0; i < 100; ++i) {
        const engine::Vector3 p = square.RandPosition();
        EXPECT_FLOAT_EQ(p.y, 2.f);
        EXPECT_LE(std::abs(p.x - 10.f), 2.f);
        EXPECT_LE(std::abs(p.z + 5.f), 4.f);
    }
    auto& grid = Add<game::PointGridBrk_Qv>("Grid");
    grid.transform().SetPosition({1.f, 0.f, 1.f});
    grid.width = 2.f;
    // The cell is scaled by the width and added to the grid's position: 1 + 3 * 2 = 7 and 1 - 1 *
    // 2 = -1.
    EXPECT_EQ(grid.GetPosition({3, -1}), engine::Vector3(7.f, 0.f, -1.f));
}

}  // namespace
