/*
 * Checks how a conveyor picks its next worker and what becomes of the workers it spawns. In the
 * first fixture a draw finds a centre position from the purchases or the money, weighs the
 * catalogue by distance from it, and gives way to a pity counter that has reached its maximum.
 * Tests set purchases, money, spawn settings and counters, call CalculateConfigs or GetRandomData,
 * and read the generator's public state. The second fixture runs a small conveyor over stepped
 * time, from the first spawn until the workers have left.
 */
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/VariantTest.h"
#include "tests/variant/ConveyorSupport.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace {
using variant::WorkerGenerator_Qv;

// The spawner's draw over a world catalogue of eight workers ("w0".."w7", each ten times dearer than
// the one before, w0 at 10), on a fresh store; nothing is spawned, only drawn.
class ConveyorDraw : public testsupport::VariantTest {
protected:
    ConveyorDraw() {
        // Worker i costs 10 x 10^i, so w2 costs 1000 and w7 costs 100 million. The tests with
        // money depend on these prices.
        world = MakeWorld("town", "", 8);
        Add<variant::WorldLoader_Qv>("WorldLoader").currentWorld = world;
        generator = &Add<WorkerGenerator_Qv>("Conveyor");
        for (game::PityTry* pity : {&generator->buyablePity, &generator->currentPity, &generator->nextPity})
            pity->MaxTry = 1000;  // out of the way unless a test wants one
    }
    WorkerPtr Worker(int position) const { return world->Workers->Datas[static_cast<size_t>(position)]; }
    void Buy(int position) const { Worker(position)->SetBoughtCount(1); }
    // Gives all the workers the same settings, because the generator reads them from a worker and
    // which one that is depends on the test.
    void SetSpawnConfigs(float power, bool useIncome, int offset) const {
        for (const auto& worker : world->Workers->Datas) worker->SpawnConfigs = {power, useIncome, offset};
    }
    std::vector<float> Weights() const {
        std::vector<float> out;
        // Needs a CalculateConfigs beforehand, as both the centre and the worker that supplies the
        // power are read from the state it leaves in the generator.
        const float power = generator->expectBuyWorker->SpawnConfigs.DistancePower;
        for (int i = 0; i < 8; ++i)
            out.push_back(WorkerGenerator_Qv::DistanceWeight(i, generator->nearestIndex, power));
        return out;
    }
    // The order is buyable, current, next, and the expectations below index into it by that order.
    std::vector<int> Counts() const {
        return {generator->buyablePity.tryCount, generator->currentPity.tryCount,
                generator->nextPity.tryCount};
    }

    std::shared_ptr<variant::WorldData_Qv> world;
    WorkerGenerator_Qv* generator = nullptr;
};

void ExpectWeights(const std::vector<float>& actual, const std::vector<float>& expected) {
    // Stops this helper when the lengths differ, which keeps the loop from reading past the end of
    // the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "position " << i;
}

TEST_F(ConveyorDraw, AFreshInstallCentresOnTheFirstWorkerWithTheDistanceWeights) {
    // With a power of 2 the worker at distance 3 weighs 1 / (3 x 2) = 1/6 and the one at distance
    // 4 weighs 1/8. Distance 5 uses the other rule, 1 / (5 + 1) = 1/6, so the weights do not fall
    // steadily across that border.
    SetSpawnConfigs(2.f, false, 0);
    generator->CalculateConfigs();
    EXPECT_EQ(generator->nearestIndex, 0);
    EXPECT_EQ(generator->currentLevelWorker, Worker(0));
    EXPECT_EQ(generator->expectBuyWorker, Worker(0));
    // 2 at the centre, 1/(d x P) for the next four, 1/(d + 1) beyond.
    ExpectWeights(Weights(),
                  {2.f, 1.f / 2.f, 1.f / 4.f, 1.f / 6.f, 1.f / 8.f, 1.f / 6.f, 1.f / 7.f, 1.f / 8.f});
    EXPECT_EQ(generator->nextWorkers, (std::vector<WorkerPtr>{Worker(1), Worker(2)}));
}

TEST_F(ConveyorDraw, CentresOnTheHighestBoughtWorkerLessItsOffset) {
    SetSpawnConfigs(1.f, false, 1);
    // The highest bought position is 3, and the offset of 1 moves the centre to 2. The weights are
    // not mirrored around it: two steps below weigh 2/3, two steps above weigh 1/2.
    Buy(3);
    generator->CalculateConfigs();
    EXPECT_EQ(generator->highestBoughtIndex, 3);
    EXPECT_EQ(generator->nearestIndex, 2);
    ExpectWeights(Weights(), {2.f / 3.f, 1.f, 2.f, 1.f, 1.f / 2.f, 1.f / 3.f, 1.f / 4.f, 1.f / 6.f});
    Buy(7);  // the next two are the last one twice
    generator->CalculateConfigs();
    EXPECT_EQ(generator->nextWorkers, (std::vector<WorkerPtr>{Worker(7), Worker(7)}));
}

// Mended: an offset below the first worker read a position before the catalogue, and a power of 0
// divided by zero.
TEST_F(ConveyorDraw, ACentreOutsideTheCatalogueIsClampedAndAPowerOfZeroCountsAsOne) {
    SetSpawnConfigs(0.f, false, 1);
    generator->CalculateConfigs();  // nothing bought: 0 - 1
    EXPECT_EQ(generator->nearestIndex, 0);
    EXPECT_EQ(generator->expectBuyWorker, Worker(0));
    ExpectWeights(Weights(), {2.f, 1.f, 1.f / 2.f, 1.f / 3.f, 1.f / 4.f, 1.f / 6.f, 1.f / 7.f, 1.f / 8.f});

    // The offset is subtracted, so the centre would be 0 - (-20) = 20 and is brought down to the
    // last position, 7.
    SetSpawnConfigs(1.f, false, -20);  // past the last
    generator->CalculateConfigs();
    EXPECT_EQ(generator->nearestIndex, 7);
    EXPECT_EQ(generator->expectBuyWorker, Worker(7));
}

TEST_F(ConveyorDraw, AfterMaxTryDrawsWithoutTheCurrentLevelWorkerTheNextIsIt) {
    SetSpawnConfigs(1.f, false, 0);
    Buy(4);
    generator->currentPity.MaxTry = 3;
    // Draws until w4 has been missed three times running, since drawing it sets the counter back
    // to 0. The limit of 200 keeps the loop finite, and the assertion after it reports a run that
    // never got there.
    for (int draw = 0; draw < 200 && generator->currentPity.tryCount < 3; ++draw) generator->GetRandomData();
    ASSERT_EQ(generator->currentPity.tryCount, 3) << "three draws in a row without w4";
    const std::vector<int> before = Counts();
    EXPECT_EQ(generator->GetRandomData(), Worker(4));
    EXPECT_EQ(generator->currentPity.tryCount, 0) << "starts again";
    // Named by a counter: the other two counters are not touched.
    EXPECT_EQ(generator->buyablePity.tryCount, before[0]);
    EXPECT_EQ(generator->nextPity.tryCount, before[2]);
}

TEST_F(ConveyorDraw, AWorkerNamedByAPityCounterUpdatesNoCounter) {
    SetSpawnConfigs(1.f, false, 0);
    Buy(2);
    generator->buyablePity.MaxTry = 4;
    // Only this counter has reached its maximum, as the other two still have the fixture's 1000.
    // An ordinary draw of w2 would have reset the current counter as well; here that one stays at
    // 2, which shows that the worker was named by the counter.
    generator->buyablePity.tryCount = 4;  // due
    generator->currentPity.tryCount = 2;
    generator->nextPity.tryCount = 5;
    // CanBuyWorker without UseIncome is the expected worker, at the centre.
    EXPECT_EQ(generator->GetRandomData(), Worker(2));
    EXPECT_EQ(Counts(), (std::vector<int>{0, 2, 5}));

    generator->nextPity.MaxTry = 5;  // due, the others below their maximum
    const WorkerPtr next = generator->GetRandomData();
    // With position 2 the highest bought, the next two workers are w3 and w4, and either one
    // answers this counter.
    EXPECT_TRUE(next == Worker(3) || next == Worker(4)) << next->ID;
    EXPECT_EQ(Counts(), (std::vector<int>{0, 2, 0}));
}

// In an ordinary draw a counter falls to 0 when its worker comes and otherwise grows by 1. From
// counts of 4, 4 and 1, drawing w0 gives 0, 0, 2, drawing w1 gives 5, 5, 0, and drawing w6 gives
// 5, 5, 2. Fifty draws stay far below the maximum of 1000, so no counter names a worker here.
TEST_F(ConveyorDraw, ADrawnWorkerCountsInEveryCounter) {
    SetSpawnConfigs(1.f, false, 0);
    std::map<std::string, int> seen;
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> before = Counts();
        const WorkerPtr drawn = generator->GetRandomData();
        const bool current = drawn == Worker(0);  // also the affordable one: the expected worker
        const bool next = drawn == Worker(1) || drawn == Worker(2);
        EXPECT_EQ(Counts(), (std::vector<int>{current ? 0 : before[0] + 1, current ? 0 : before[1] + 1,
                                              next ? 0 : before[2] + 1}))
            << drawn->ID;
        ++seen[drawn->ID];
    }
    // Shows that the draw spreads over the catalogue and is not stuck on the centre.
    EXPECT_GE(seen.size(), 3u);
}

TEST_F(ConveyorDraw, WithUseIncomeTheCurrentCounterRestsAndTheAffordableWorkerIsTheDearestCheaper) {
    SetSpawnConfigs(1.f, true, 0);
    world->SetMoney(BigNumber(5000.0));  // w2 (1000) is the dearest strictly cheaper
    generator->currentPity.MaxTry = 0;   // would be due at every check
    // An unusual value that a reset or a count would change. It is still 7 after twenty draws, so
    // with UseIncome this counter neither names a worker nor counts.
    generator->currentPity.tryCount = 7;
    for (int draw = 0; draw < 20; ++draw) generator->GetRandomData();
    EXPECT_EQ(generator->currentPity.tryCount, 7);
    EXPECT_EQ(generator->canBuyWorker, Worker(2));
    EXPECT_EQ(generator->CanBuyWorker(), Worker(2));
    EXPECT_EQ(generator->nearestIndex, 2) << "centred on what the money at hand buys";
}

struct CanBuyCase {
    double money;
    int index;
};
class ConveyorCanBuy : public ConveyorDraw, public testing::WithParamInterface<CanBuyCase> {};

// Money equal to a price does not buy that worker: 1000 gives position 1 and 1000.5 gives 2.
// Position 0 is also the answer when nothing is cheaper, as with 5, so a result of 0 does not
// prove that w0 can be paid for.
TEST_P(ConveyorCanBuy, CountsOnlyWorkersStrictlyCheaperThanTheMoney) {
    EXPECT_EQ(generator->CanBuyIndex(BigNumber(GetParam().money)), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConveyorCanBuy,
                         testing::Values(CanBuyCase{1000.0, 1},  // w2 costs exactly 1000
                                         CanBuyCase{1000.5, 2}, CanBuyCase{100.0, 0}, CanBuyCase{5.0, 0},
                                         CanBuyCase{1e12, 7}));

TEST_F(ConveyorDraw, TheTestingFilterDrawsEvenlyAmongItsWorkersAndCountsNothing) {
    generator->AddFilterWorker(Worker(1));
    generator->AddFilterWorker(Worker(5));
    // Neither the repeated worker nor the null is taken in, so adding a worker twice cannot double
    // its chance.
    generator->AddFilterWorker(Worker(5));
    generator->AddFilterWorker(nullptr);
    ASSERT_EQ(generator->filteredWorkerDatas.size(), 2u);
    generator->currentPity.tryCount = 3;
    std::map<WorkerPtr, int> seen;
    for (int draw = 0; draw < 2000; ++draw) ++seen[generator->GetRandomData()];
    EXPECT_EQ(seen.size(), 2u);
    // For 2000 even draws the standard deviation is about 22, so a margin of 100 is more than four
    // deviations and chance will hardly ever break it.
    EXPECT_NEAR(seen[Worker(1)], 1000, 100);
    EXPECT_NEAR(seen[Worker(5)], 1000, 100);
    EXPECT_EQ(Counts(), (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(generator->currentLevelWorker, nullptr) << "no configuration either";

    generator->RemoveFilterWorker(Worker(1));
    // Removing a worker that is already gone has no effect. The one left in the filter then
    // decides the draw.
    generator->RemoveFilterWorker(Worker(1));
    EXPECT_EQ(generator->GetRandomData(), Worker(5));
}

// The lucky catalogue is searched apart from the world's own. With 500 in hand the dearest
// strictly cheaper of its prices is 100, at position 1.
TEST_F(ConveyorDraw, LuckyHelpersSearchTheLuckyCatalogue) {
    generator->LuckyData = MakeCatalogue(3);  // 10, 100, 1000
    world->SetMoney(BigNumber(500.0));
    EXPECT_EQ(generator->CanLuckyIndex(BigNumber(500.0)), 1);
    EXPECT_EQ(generator->GetLuckyBoxData(), generator->LuckyData->Datas[1]);
    EXPECT_FALSE(generator->CheckLuckyBox());
}

// The spawner at work on a small conveyor world.
class ConveyorSpawner : public varianttest::ConveyorTest {};

TEST_F(ConveyorSpawner, TheFirstWorkerComesWithTheRoomManagerAndTheNextAfterTheDelay) {
    ASSERT_TRUE(StepUntil([this] { return data->IsLoaded; }));
    // Loaded data alone does not start the spawner. A second passes without a worker, and only the
    // room manager set below lets the first one come, within 0.05 s.
    StepSeconds(1.0);
    EXPECT_TRUE(generator->workers.empty()) << "no room manager yet";
    gameplay->RoomManager = roomManager;
    const float set = engine::Time::time();
    ASSERT_TRUE(StepUntil([this] { return generator->workers.size() == 1; }));
    const float first = engine::Time::time();
    EXPECT_LT(first - set, 0.05f);
    EXPECT_LT(
        engine::Vector3::Distance(FirstWorker()->transform().position(), generator->points[0]->position()),
        0.5f);
    ASSERT_TRUE(StepUntil([this] { return generator->workers.size() == 2; }));
    // The gap between the first two workers is the configured delay plus 0.1 s, give or take 0.05
    // s.
    EXPECT_NEAR(engine::Time::time() - first, generator->delaySpawnTime + 0.1f, 0.05f);
}

TEST_F(ConveyorSpawner, OnlyWhatTheBotsMayBuyJoinsTheirListAndARideOffForgetsTheWorkerWithoutAnOfferManager) {
    generator->workerMoveSpeed = 1.f;
    // Keeps the spawner's own timer out of the way after the first worker, so that the six calls
    // to CreateWorker make exactly seven.
    generator->delaySpawnTime = 100.f;
    generator->AddFilterWorker(Worker(0));  // bots may buy up to the highest bought worker, w0
    generator->AddFilterWorker(Worker(3));
    std::vector<std::string> missed;
    auto onMissed = variant::Worker_Qv::OnMissed.Subscribe(
        [&](const variant::WorkerData_Qv& w) { missed.push_back(w.ID); });
    StartConveyor();
    for (int i = 0; i < 6; ++i) generator->CreateWorker();
    ASSERT_EQ(generator->workers.size(), 7u);
    size_t cheap = 0;
    // Which of the two filtered workers comes is left to chance, so the expected length of the
    // bots' list is counted from what was really spawned.
    for (const auto& worker : generator->workers) cheap += worker->Data == Worker(0) ? 1 : 0;
    EXPECT_EQ(generator->botBuyableWorkers.size(), cheap);
    for (const auto& worker : generator->botBuyableWorkers) EXPECT_EQ(worker->Data, Worker(0));
    EXPECT_EQ(generator->GetWorker(*Worker(3)).size(), 7u - cheap);

    // Taken before the ride ends, because the worker then drops out of the generator's lists. It
    // goes back to a pool and is not destroyed, so it can still be asked about afterwards.
    const variant::Worker_Qv* last = generator->workers.back().get();
    StepSeconds(2.5);  // two legs of a second
    EXPECT_TRUE(generator->workers.empty());
    EXPECT_TRUE(generator->botBuyableWorkers.empty());
    EXPECT_EQ(missed.size(), 7u);
    EXPECT_TRUE(last->IsInPool());
}

}  // namespace
