/*
 * Checks a worker lying on the field: its countdown, its return to the pool, and what a grab, a
 * theft and a drop do to it. The tests spawn from the real template, let simulated time pass and
 * then read the worker, its info bar and the collector. A grab has two sides, so the worker's flag
 * and the collector's reference are checked together.
 */
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/GameObject.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using game::WorkerBrk_Qv;

// Workers of the real template in a world, and a bare player with a carry slot, which is all a grab
// needs of him.
class WorkerLife : public testsupport::GameDataTest {
protected:
    WorkerLife() : world(MakeWorld("lava", 3)) {
        content::RegisterAll();
        world->WorkerTemplate = engine::Prefab::Find(content::kWorkerPrefab);
        AddLoader(world);
        AddAnalytics();
        auto& player = Add<game::PlayerBrk_Qv>("Player");
        engine::GameObject& carry = engine::GameObject::Create("WorkerCollector");
        carry.transform().SetParent(player.transform(), false);
        collector = &carry.AddComponent<game::WorkerCollectorBrk_Qv>();
        collector->isPlayer = true;
        player.workerCollector = collector;
    }
    WorkerBrk_Qv& SpawnOnField(float lifetime, int data = 0) {
        auto* worker = foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate,
                                                                          engine::Vector3{2.f, 0.f, 3.f});
        // The record is set before the countdown starts. The index must lie in 0 to 2, as the
        // world is made with three workers.
        worker->SetData(world->Workers->Datas[data]);
        worker->EnterCollectablePool(nullptr, lifetime);
        return *worker;
    }

    std::shared_ptr<game::WorldDataBrk_Qv> world;
    game::WorkerCollectorBrk_Qv* collector = nullptr;
};

TEST_F(WorkerLife, FieldWorkerVanishesIntoThePoolWhenItsTimeRunsOut) {
    WorkerBrk_Qv& worker = SpawnOnField(3.f);
    int returned = 0;
    worker.OnCollected = [&](WorkerBrk_Qv&) { ++returned; };
    StepSeconds(2.9);
    EXPECT_FALSE(worker.IsInPool());
    // About 0.1 s of the 3 s is left, and the label rounds up, so it reads 1s and not 0s.
    EXPECT_EQ(worker.inforBar->clockText->text, "1s");
    StepSeconds(0.2);
    EXPECT_TRUE(worker.IsInPool());
    EXPECT_EQ(returned, 1);

    // The pool hands the same object out again, and the old owner hears nothing of its new life.
    WorkerBrk_Qv& again = SpawnOnField(1.f);
    EXPECT_EQ(&again, &worker);
    // The callback is gone after the trip through the pool, so the second expiry below leaves the
    // count at 1.
    EXPECT_FALSE(again.OnCollected);
    StepSeconds(1.1);
    EXPECT_TRUE(again.IsInPool());
    EXPECT_EQ(returned, 1);
}

TEST_F(WorkerLife, CountdownPausesWhileCarriedAndRunsOnAfterTheDrop) {
    WorkerBrk_Qv& worker = SpawnOnField(5.f);
    StepSeconds(1.0);
    worker.Collect();
    ASSERT_EQ(collector->CollectedWorker.get(), &worker);
    EXPECT_TRUE(worker.BeCollected);
    // Roughly 4 s remain. The 20 s that follow are far longer, so a clock that ran on in the hands
    // would have pooled the worker.
    const float left = worker.RemainingTime();
    StepSeconds(20.0);
    EXPECT_FALSE(worker.IsInPool());
    EXPECT_FLOAT_EQ(worker.RemainingTime(), left);

    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.transform().SetPosition({0.f, 0.5f, 0.f});
    collector->TryDrop();  // a field worker goes back on the field
    EXPECT_FALSE(worker.BeCollected);
    EXPECT_FLOAT_EQ(worker.transform().position().y, collector->transform().position().y);
    // This step ends 0.1 s before the expiry and the next one 0.1 s after it, so the countdown
    // must go on from the paused value.
    StepSeconds(left - 0.1);
    EXPECT_FALSE(worker.IsInPool());
    StepSeconds(0.2);
    EXPECT_TRUE(worker.IsInPool());
}

TEST_F(WorkerLife, GrabIsIgnoredWhenHeldOrWhileThePlayerCarriesAnother) {
    WorkerBrk_Qv& first = SpawnOnField(30.f, 0);
    WorkerBrk_Qv& second = SpawnOnField(30.f, 1);
    first.Collect();
    second.Collect();
    // Grabs the worker that is already held. Neither this call nor the refused second worker may
    // add an event, so one entry remains.
    first.Collect();
    EXPECT_EQ(collector->CollectedWorker.get(), &first);
    EXPECT_FALSE(second.BeCollected);
    EXPECT_EQ(SentEvents("steal_worker_boss"),
              (std::vector<std::string>{"worker_id=w0 speed_=5 jump=12 mode=LvMode "}));
}

TEST_F(WorkerLife, StolenWorkerStaysCarriedWhenTheCarrierDrops) {
    WorkerBrk_Qv& worker = SpawnOnField(30.f);
    worker.Collect();
    // After the theft succeeds the clock label is hidden, and TryDrop no longer puts the worker
    // back on the field.
    worker.StealSuccess();
    EXPECT_FALSE(worker.inforBar->clockText->gameObject().activeSelf());
    collector->TryDrop();
    EXPECT_EQ(collector->CollectedWorker.get(), &worker);
    EXPECT_TRUE(worker.BeCollected);
}

TEST_F(WorkerLife, BarSitsAtTheTemplateAnchorWithoutAModelAnchor) {
    WorkerBrk_Qv& worker = SpawnOnField(30.f);
    EXPECT_EQ(worker.inforBar->transform().position(), worker.inforBarAnchor->position());
}

TEST_F(WorkerLife, NearestMarkerFollowsOnlyChanges) {
    WorkerBrk_Qv& worker = SpawnOnField(30.f);
    EXPECT_FALSE(worker.isNearest);
    EXPECT_FALSE(worker.nearestGroup->activeSelf());
    worker.nearestGroup->SetActive(true);  // shown by someone else: an unchanged value leaves it alone
    worker.SetNearest(false);
    EXPECT_TRUE(worker.nearestGroup->activeSelf());
    // Going to true first makes the following false a real change, and that change is what hides
    // the group.
    worker.SetNearest(true);
    worker.SetNearest(false);
    EXPECT_FALSE(worker.nearestGroup->activeSelf());
}

}  // namespace
