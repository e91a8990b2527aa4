/*
 * Runs a worker spawner through simulated frames in a small loaded world and checks how many
 * workers reach the field, where they stand and what happens when they leave. The fixture builds
 * the world, the managers and the spawner, but no points. A test therefore sets its points or grid
 * fields first and then steps frames until the spawner reports itself initialised. Manual spawns
 * come after that wait, so that the first batch does not disturb the counters being checked.
 * Results are read from the spawner's own lists of workers, free points and buyable workers.
 */
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::WorkerBrk_Qv;
using game::WorkerGeneratorBrk_Qv;

constexpr const char* kWorkerTemplate = "Tests/Field/Worker";

// A spawner in a loaded world of six ladder workers, with the data manager and the gameplay manager it
// waits for; the test sets it up before the first frame starts it.
class Generator : public testsupport::GameDataTest {
protected:
    Generator() {
        content::RegisterAll();
        // Has to come before the lookup below, which finds the template under the same name.
        engine::Prefab::Register(kWorkerTemplate,
                                 [](engine::GameObject& root) { root.AddComponent<WorkerBrk_Qv>(); });
        world = MakeWorld("lava", 6);
        world->WorkerTemplate = engine::Prefab::Find(kWorkerTemplate);
        AddLoader(world);
        Add<game::DataManagerBrk_Qv>("DataManager").IsLoaded = true;
        Add<game::GameplayManagerBrk_Qv>("Gameplay").RoomManager = &Add<game::WorldManagerBrk_Qv>("World");
        generator = &Add<WorkerGeneratorBrk_Qv>("Generator");
        generator->WorkerData_Qv = world->Workers;
        // A single weight leaves the base worker as the sole winner of the quality draw, so no
        // rare variant mixes into these tests.
        generator->RareWorkerRate = {1.f};
        generator->timeRecycle = 10.f;
        generator->maxWorkerNumb = 10;
        // Kept out of the generator here; a test that wants lucky workers sets LuckyData itself,
        // and the others run without one.
        lucky = MakeWorker("lucky", 3);
        lucky->IsLucky = true;
    }
    // Call before the first frame. Points lie 2 units apart along x at a fixed z, so x alone tells
    // them apart: 20 points run from 0 to 38.
    void AddPoints(int count) {
        for (int i = 0; i < count; ++i) {
            auto& point = engine::GameObject::Create("Point" + std::to_string(i));
            point.transform().SetPosition({static_cast<float>(i) * 2.f, 0.f, 5.f});
            generator->spawnPoints.emplace_back(&point.transform());
        }
    }
    // Skips empty handles, so the result can be shorter than the generator's own list.
    std::vector<WorkerBrk_Qv*> Workers() const {
        std::vector<WorkerBrk_Qv*> out;
        for (const auto& w : generator->workers)
            if (w) out.push_back(w.get());
        return out;
    }
    void StepUntilInitialized() {
        ASSERT_TRUE(StepUntil([&] { return generator->isInitialized; }));
    }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    WorkerGeneratorBrk_Qv* generator = nullptr;
    WorkerPtr lucky;
};

TEST_F(Generator, TheFixedFieldFillsOneWorkerAPointAndStaysNearItsTargetWithWorkersFromThePool) {
    AddPoints(20);
    StepUntilInitialized();
    const auto batch = Workers();
    // The first batch is the target of 10 less 1 to 3, hence 7 to 9; the 20 points are too many to
    // cap it.
    ASSERT_GE(batch.size(), 7u);
    ASSERT_LE(batch.size(), 9u);
    std::set<float> xs;
    for (auto* w : batch) xs.insert(w->transform().position().x);
    EXPECT_EQ(xs.size(), batch.size()) << "one worker a point";
    EXPECT_EQ(generator->availablePoints.size(), 20u - batch.size());
    ASSERT_TRUE(generator->generateTimer);
    // With timeRecycle 10 and a target of 10 the delay comes out at 1 second.
    EXPECT_FLOAT_EQ(generator->generateTimer->timeDelay, 1.f);

    // Instance IDs, not pointers, because an ID can still be compared after its object is gone.
    std::set<int> seen;
    for (int i = 0; i < 40 * 60; ++i) {
        StepFrame();
        for (auto* w : Workers()) seen.insert(w->GetInstanceID());
        ASSERT_LE(generator->workers.size(), 10u);
    }
    EXPECT_GE(generator->workers.size(), 8u);
    // A point is either free or under one worker, so the two counts must add up to 20 however
    // often workers have come and gone.
    EXPECT_EQ(generator->workers.size() + generator->availablePoints.size(), 20u) << "points freed on return";
    // Pooled workers have to turn up in this search too. An ID that is left over belongs to a
    // worker that no longer exists.
    for (auto* obj : engine::FindObjectsOfType<WorkerBrk_Qv>(true)) seen.erase(obj->GetInstanceID());
    EXPECT_TRUE(seen.empty()) << "every worker that left the field is back in the pool, none destroyed";
}

TEST_F(Generator, FewerPointsThanTheBatchCapItAndNoSpawnWaitsWithoutAFreePoint) {
    AddPoints(6);
    StepUntilInitialized();
    EXPECT_EQ(generator->workers.size(), 6u);
    // Longer than the 1 second timer delay, so at least one timed spawn comes due while all six
    // points are taken.
    StepSeconds(1.5);
    EXPECT_EQ(generator->workers.size(), 6u) << "no point free until the first worker leaves";
    EXPECT_TRUE(generator->availablePoints.empty());
}

TEST_F(Generator, NoTargetMeansNoBatchAndNoTimer) {
    generator->maxWorkerNumb = 0;
    // Grid mode, so the empty field follows from the target of zero and not from the lack of
    // points.
    generator->useFixedSpawnPoints = false;
    StepUntilInitialized();
    StepSeconds(5.0);
    EXPECT_TRUE(generator->workers.empty());
    EXPECT_FALSE(generator->generateTimer);
}

TEST_F(Generator, TheLuckyBoxComesAfterItsMissesAndAWorldWithoutOneKeepsTheBasePath) {
    AddPoints(20);
    generator->maxWorkerNumb = 4;
    StepUntilInitialized();
    generator->luckyRate = 0.f;
    // Limit 5, count 3. The spawn without LuckyData leaves the count at 3, the next one raises it
    // to 4, and the one after reaches 5 and yields the lucky worker in that same call.
    generator->luckyPity = {5, 3};
    EXPECT_NE(generator->SpawnWorker(1.f)->Data, lucky) << "no lucky worker set: the base path";
    generator->LuckyData = lucky;
    EXPECT_NE(generator->SpawnWorker(1.f)->Data, lucky);
    EXPECT_EQ(generator->luckyPity.tryCount, 4);
    EXPECT_EQ(generator->SpawnWorker(1.f)->Data, lucky) << "the fifth miss";
    EXPECT_EQ(generator->luckyPity.tryCount, 0);
}

TEST_F(Generator, OnTheGridTheLuckyBoxStandsOnThePositiveHalfAndReturnsLeaveThePointsAlone) {
    generator->useFixedSpawnPoints = false;
    generator->rangeX = 5.f;
    generator->rangeZ = 8.f;
    generator->zoneZSegment = 2;
    // Two segments over -5 to 5 give the x offsets -5, 0 and 5. Two bands over -8 to 8 meet at 0,
    // so the positive half is z from 0 to 8.
    generator->xSegmentCount = 2;
    generator->maxWorkerNumb = 4;
    StepUntilInitialized();
    generator->LuckyData = lucky;
    generator->luckyRate = 1.f;
    // No frame runs between these calls, so they go well past the target of 4: the target does not
    // limit SpawnWorker itself.
    for (int i = 0; i < 20; ++i) {
        WorkerBrk_Qv* worker = generator->SpawnWorker(5.f);
        const engine::Vector3 p = worker->transform().position() - generator->transform().position();
        EXPECT_GE(p.z, 0.f);
        EXPECT_LE(p.z, 8.f);
        EXPECT_TRUE(p.x == -5.f || p.x == 0.f || p.x == 5.f) << p.x;
    }
    WorkerBrk_Qv* any = Workers().front();
    // Grid workers hold no fixed point, so a return must take the worker off the list without
    // adding a free point.
    any->Recycle();
    EXPECT_TRUE(generator->availablePoints.empty());
    EXPECT_EQ(std::count_if(generator->workers.begin(), generator->workers.end(),
                            [&](const auto& w) { return w.get() == any; }),
              0);
}

TEST_F(Generator, BotsMayBuyOnlyWorkersOfTheNearestRank) {
    AddPoints(20);
    StepUntilInitialized();
    ASSERT_TRUE(generator->nearestWorkerData);
    // This loop shows that nothing of another rank is listed; the next one shows that no matching
    // worker on the field is left out.
    for (const auto& w : generator->botBuyableWorkers) {
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Data->Index, generator->nearestWorkerData->Index);
    }
    for (auto* w : Workers()) {
        const bool listed =
            std::any_of(generator->botBuyableWorkers.begin(), generator->botBuyableWorkers.end(),
                        [&](const auto& b) { return b.get() == w; });
        EXPECT_EQ(listed, w->Data->Index == generator->nearestWorkerData->Index);
    }
}

}  // namespace
