/*
 * Drives a worker carrier through collecting, re-slotting, popping, clearing and dropping, and
 * judges it by what a fake worker was asked to do. The fixture builds a carrier with a raised head
 * slot and spawns the worker from the pool; the collector then calls into the worker, which logs
 * the call and, on entering a slot, moves its own transform. Tests read that log, the worker's
 * parent and the collector's held reference. Dropping is covered by a table of cases, and the last
 * test links the carrier to a character graphic that swaps bodies.
 */
#include "game/Player/WorkerCollectorBrk_Qv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "support/GameDataTest.h"

namespace {
using engine::Prefab;
using game::WorkerCollectorBrk_Qv;

// A worker that keeps the carrier's calls: where it sits, and whether it went back to a slot or the field.
class FakeWorker : public game::CollectableWorker {
public:
    bool fromSlot = false;
    bool stealed = false;
    std::vector<std::string> calls;

    // Parents itself as well as logging, so a test can check both the order of the moves and where
    // the worker ended up.
    void EnterSlot(engine::Transform& slot) override {
        transform().SetParent(slot);
        HjExtension::TransformExtension::ResetLocalSize(transform());
        calls.push_back("enter " + slot.name());
    }
    bool HasCurrentSlot() const override { return fromSlot; }
    bool BeStealed() const override { return stealed; }
    void BackToLastSlot() override { calls.push_back("back to slot"); }
    // Only logs and leaves the parent alone, so after a drop the proof that the carrier let go is
    // its CollectedWorker, not the worker's transform.
    void BeDrop(engine::Transform& target) override { calls.push_back("dropped at " + target.name()); }
    std::string DataID() const override { return "w7"; }

    int disables = 0;

protected:
    // Counts instead of keeping a flag: a worker switched off and on again within one call would
    // look active at the end, but the count would still show it.
    void OnDisable() override { ++disables; }
};

class WorkerCollector : public testsupport::GameDataTest {
protected:
    // The prefabs are registered first because Find looks them up by the same paths, here for the
    // effect and in NewWorker for the worker.
    WorkerCollector() {
        Prefab::Register("Tests/Carry/Worker", [](engine::GameObject& r) { r.AddComponent<FakeWorker>(); });
        Prefab::Register("Tests/Carry/Puff",
                         [](engine::GameObject& r) { r.AddComponent<foundation::RecyclableObject>(); });
        engine::GameObject& carrier = engine::GameObject::Create("Carrier");
        collector = &carrier.AddComponent<WorkerCollectorBrk_Qv>();
        collector->disapearEffect = Prefab::Find("Tests/Carry/Puff");
        headSlot = &content::CreateChild(carrier, "Head").transform();
        // Two units above the carrier, so a puff placed at the carrier instead of the slot fails
        // the position check.
        headSlot->SetLocalPosition({0.f, 2.f, 0.f});
        worker = NewWorker();
    }
    static FakeWorker* NewWorker() {
        return foundation::PoolObjects::Ins().Spawn<FakeWorker>(Prefab::Find("Tests/Carry/Worker"));
    }
    static std::vector<foundation::RecyclableObject*> Puffs() {
        std::vector<foundation::RecyclableObject*> out;
        for (auto* p : engine::FindObjectsOfType<foundation::RecyclableObject>()) {
            // The search is by type and may return other recyclable objects, so the name, which is
            // the last part of the registered path, picks out the effects.
            if (p->name() == "Puff") out.push_back(p);
        }
        return out;
    }

    WorkerCollectorBrk_Qv* collector = nullptr;
    engine::Transform* headSlot = nullptr;
    FakeWorker* worker = nullptr;
};

TEST_F(WorkerCollector, CarriedWorkerFollowsTheSlotItIsGiven) {
    collector->Collect(worker);
    EXPECT_EQ(worker->transform().parent(), &collector->transform()) << "no slot: the storage itself";
    // A worker already held is moved at once, without being collected again; ClearSlot below
    // likewise sends it back to the carrier itself.
    collector->SetNewSlot(headSlot);
    EXPECT_EQ(worker->transform().parent(), headSlot);
    EXPECT_EQ(worker->transform().localPosition(), engine::Vector3::zero);
    collector->ClearSlot();
    EXPECT_EQ(worker->calls, (std::vector<std::string>{"enter Carrier", "enter Head", "enter Carrier"}));
}

TEST_F(WorkerCollector, PopHandsTheWorkerOverAndPuffsEvenWhenEmpty) {
    collector->SetNewSlot(headSlot);
    collector->Collect(worker);
    EXPECT_EQ(collector->Pop().get(), worker);
    EXPECT_FALSE(collector->CollectedWorker);
    EXPECT_FALSE(collector->Pop()) << "nothing held: none";
    // One puff for the pop that handed the worker over and one for the pop that found nothing.
    const auto puffs = Puffs();
    ASSERT_EQ(puffs.size(), 2u);
    EXPECT_EQ(puffs[0]->transform().position(), headSlot->position());
}

TEST_F(WorkerCollector, ClearSendsTheWorkerToItsPool) {
    collector->Clear();  // nothing held: nothing
    collector->Collect(worker);
    collector->Clear();
    EXPECT_TRUE(worker->IsInPool());
    EXPECT_FALSE(collector->CollectedWorker);
}

// One row of the drop rules: the worker's and carrier's state going in, then the single call, the
// holding state and the number of analytics events expected.
struct DropCase {
    const char* what;
    bool fromSlot;
    bool stealed;
    bool isPlayer;
    const char* call;  // what the worker was asked, or "" for nothing
    bool keptCarried;
    int dropEvents;
};

class WorkerCollectorDrop : public WorkerCollector, public testing::WithParamInterface<DropCase> {};

TEST_P(WorkerCollectorDrop, FollowsTheCarryingRules) {
    const DropCase& c = GetParam();
    AddAnalytics();
    AddLoader(MakeWorld("lava"));
    worker->fromSlot = c.fromSlot;
    worker->stealed = c.stealed;
    collector->isPlayer = c.isPlayer;
    collector->Collect(worker);
    // Collecting has already logged "enter Carrier"; clearing it leaves only what TryDrop asks
    // for.
    worker->calls.clear();

    collector->TryDrop();
    // An empty call means an empty log, not a log holding one empty string.
    const std::vector<std::string> expected =
        std::string(c.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call};
    EXPECT_EQ(worker->calls, expected);
    EXPECT_EQ(collector->CollectedWorker.get() == worker, c.keptCarried);
    const auto events = SentEvents("drop_worker");
    // Stops the test on a mismatch, so events[0] is never read from an empty list.
    ASSERT_EQ(static_cast<int>(events.size()), c.dropEvents);
    if (c.dropEvents > 0) {
        EXPECT_EQ(events[0], "worker_id=w7 mode=LvMode ");
    }
}

// The first row sets both flags to show that a worker from a slot goes back even when stealed is
// true; that flag keeps it carried only when there is no slot. The last two rows differ only in
// isPlayer, which decides the event but not the drop.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorkerCollectorDrop,
    testing::Values(DropCase{"FromASlotGoesBack", true, true, true, "back to slot", false, 0},
                    DropCase{"StolenStaysCarried", false, true, true, "", true, 0},
                    DropCase{"FieldWorkerOnTheGround", false, false, true, "dropped at Carrier", false, 1},
                    DropCase{"BotDropsWithoutAnEvent", false, false, false, "dropped at Carrier", false, 0}),
    [](const testing::TestParamInfo<DropCase>& p) { return std::string(p.param.what); });

TEST_F(WorkerCollector, DropWithNothingHeldDoesNothing) {
    int tutorials = 0;
    auto sub = WorkerCollectorBrk_Qv::OnDropWhileTutorial.Subscribe([&] { ++tutorials; });
    collector->TryDrop();
    EXPECT_EQ(tutorials, 0);
}

// Only a field worker's drop brings the steal tutorial back, and only while a tutorial is unfinished.
TEST_F(WorkerCollector, FieldDropBringsTheTutorialBackUntilBothAreDone) {
    auto& data = Add<game::DataManagerBrk_Qv>("DataManager");
    int tutorials = 0;
    auto sub = WorkerCollectorBrk_Qv::OnDropWhileTutorial.Subscribe([&] { ++tutorials; });
    struct Step {
        bool steal, jump, fromSlot;
        int expected;
    };
    // One unfinished tutorial is enough to raise the event, whichever it is. The last step leaves
    // both unfinished but takes the worker from a slot, so the count stays at 0.
    for (const Step s : {Step{false, true, false, 1}, Step{true, false, false, 1}, Step{true, true, false, 0},
                         Step{false, false, true, 0}}) {
        data.completeStealTutorial = s.steal;
        data.completeJumpTutorial = s.jump;
        worker->fromSlot = s.fromSlot;
        // The previous step's drop emptied the carrier, so the same worker has to be collected
        // again.
        collector->Collect(worker);
        tutorials = 0;
        collector->TryDrop();
        EXPECT_EQ(tutorials, s.expected)
            << "steal " << s.steal << " jump " << s.jump << " slot " << s.fromSlot;
    }
}

}  // namespace

namespace {

// The player and the bots move their carry slot onto each new body; the carried worker goes with it.
TEST_F(WorkerCollector, CarriedWorkerMovesToTheNewBodysCarrySlot) {
    // Both bodies share one builder but are registered under two paths, so changing skin swaps in
    // a different template with its own slot.
    const auto body = [](engine::GameObject& root) {
        root.AddComponent<game::CharacterModelBrk_Qv>().StealSlot =
            content::CreateChild(root, "StealSlot").transform();
    };
    Prefab::Register("Tests/Carry/BodyA", body);
    Prefab::Register("Tests/Carry/BodyB", body);
    auto skin = std::make_shared<game::SkinDataBrk_Qv>();
    skin->ModelTemplate = Prefab::Find("Tests/Carry/BodyA");
    auto other = std::make_shared<game::SkinDataBrk_Qv>();
    other->ModelTemplate = Prefab::Find("Tests/Carry/BodyB");
    auto& graphic = engine::GameObject::Create("Hero").AddComponent<game::CharacterGraphicBrk_Qv>();
    // Subscribed before the first ChangeModel, so the first body's slot reaches the collector
    // while it is still empty and is used by the later Collect.
    auto sub = graphic.OnChangeModel.Subscribe(
        [this](game::CharacterModelBrk_Qv& model) { collector->SetNewSlot(model.StealSlot.get()); });
    graphic.ChangeModel(skin);
    collector->Collect(worker);
    engine::Transform* first = graphic.Model->StealSlot.get();
    EXPECT_EQ(worker->transform().parent(), first);

    graphic.ChangeModel(other);
    // If both bodies gave the same slot, the parent check below would pass without any move.
    ASSERT_NE(graphic.Model->StealSlot.get(), first);
    EXPECT_EQ(worker->transform().parent(), graphic.Model->StealSlot.get());
    EXPECT_EQ(worker->disables, 0) << "never went to the pool with the old body";
    EXPECT_TRUE(worker->gameObject().activeInHierarchy());
}

}  // namespace
