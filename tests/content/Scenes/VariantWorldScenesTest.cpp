/*
 * Boots each variant world and checks that its scene is wired well enough to be played: the
 * navigation mesh, the houses with their seats, savers and barrier, the room manager, and the
 * conveyor's spawner with its worker template. The tests find the managers and houses by type and
 * follow their references from there. Pointers are asserted before they are followed in most
 * places, so a gap in the scene ends that test with a message. Scoped traces name the house, point
 * or seat at fault.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Builders/VariantWorld.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/TextMesh.h"
#include "foundation/Packages/Extension/TransformFollower/TransformFollowerManager.h"
#include "support/EngineTest.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/HouseLocker_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSkipWaitButton_Qv.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;

// The constructor registers the content before any test body runs, since Boot looks the scene up
// by its name.
class VariantWorldScene : public testsupport::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    VariantWorldScene() { content::RegisterAll(); }
};

// Each owner must be able to walk from its house to every other house's front, or the bots and the
// player of some house could never leave it.
TEST_P(VariantWorldScene, BakesAMeshThatJoinsEveryHouse) {
    testsupport::LogCapture log;
    runtime().Boot(GetParam());
    StepFrame();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_TRUE(NavMesh::HasNavMesh());
    const auto houses = engine::FindObjectsOfType<variant::WorkerHouse_Qv>();
    // With a single house the paths below would prove nothing, as its start point is also their
    // goal.
    ASSERT_GE(houses.size(), 2u);
    // All paths lead to the first house's start point, so two per house are enough instead of one
    // for each pair: 8 houses need 16.
    const engine::Vector3 road = houses.front()->StartPoint->position();
    for (const variant::WorkerHouse_Qv* house : houses) {
        SCOPED_TRACE(house->name());
        EXPECT_TRUE(house->toggler);
        EXPECT_TRUE(house->nameText);
        EXPECT_TRUE(house->boosterParent);
        for (const engine::Transform* point : {house->StartPoint.get(), house->StealPoint.get()}) {
            ASSERT_NE(point, nullptr);
            SCOPED_TRACE(point->name());
            // The point has to be part of its own house, not left in the scene or under a
            // neighbour.
            EXPECT_TRUE(point->IsChildOf(house->transform()));
            NavMeshHit hit;
            // Checked apart from the path, so a point off the mesh is told from one on ground that
            // is cut off.
            ASSERT_TRUE(NavMesh::SamplePosition(point->position(), hit, 0.5f, NavMesh::AllAreas));
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(point->position(), road, NavMesh::AllAreas, path));
            // A path can also be partial and stop short of its goal, so the status is checked
            // besides the returned value.
            EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
        }
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The room manager must know every house and leave one over for the player beside its bot houses.
TEST_P(VariantWorldScene, ItsRoomManagerKnowsEveryHouseAndItsWorld) {
    runtime().Boot(GetParam());
    const auto* manager = engine::FindObjectOfType<variant::WorldManager_Qv>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->data, nullptr);
    EXPECT_EQ(manager->data->Name, GetParam()) << "the world asset of this scene";
    // The manager's list is compared with the houses found in the scene, so one added to the scene
    // but not to the list fails here.
    EXPECT_EQ(manager->houses.size(), engine::FindObjectsOfType<variant::WorkerHouse_Qv>().size());
    for (const auto& house : manager->houses) EXPECT_TRUE(house);
    // One house more than the bots use: with 8 houses the bot count must be 7.
    EXPECT_EQ(manager->botHouseNumb + 1, static_cast<int>(manager->houses.size()));
}

// A worker bought anywhere on the conveyor must be able to walk to every seat of whichever house is the
// player's; the spawner needs its template, its four points and its values.
TEST_P(VariantWorldScene, ItsConveyorSpawnsFromItsTemplateAndEverySeatIsReachableFromTheBelt) {
    runtime().Boot(GetParam());
    StepFrame();
    // Read after the first frame, when the spawner has had the chance to register itself as the
    // instance.
    const auto* spawner = variant::WorkerGenerator_Qv::Ins();
    ASSERT_NE(spawner, nullptr);
    ASSERT_EQ(spawner->points.size(), 4u);
    EXPECT_GT(spawner->delaySpawnTime, 0.f);
    EXPECT_FLOAT_EQ(spawner->workerMoveSpeed, 24.f);
    // The three counters are checked through pointers to the spawner's own members, so nothing is
    // copied.
    for (const game::PityTry* pity : {&spawner->buyablePity, &spawner->currentPity, &spawner->nextPity})
        EXPECT_GT(pity->MaxTry, 0);
    ASSERT_TRUE(spawner->LuckyData);
    ASSERT_FALSE(spawner->LuckyData->Datas.empty());
    // An entry that is no lucky egg would be wrong in this list, so each must both resolve and say
    // that it is one.
    for (const auto& egg : spawner->LuckyData->Datas) EXPECT_TRUE(egg && egg->IsLuckyEgg());
    ASSERT_NE(engine::FindObjectOfType<HjExtension::GUI::TransformFollowerManager>(), nullptr);

    // A real copy of the template is made, so the checks read the references as a spawned worker
    // would hold them.
    engine::GameObject* sample = engine::Instantiate(spawner->workerTemplate);
    ASSERT_NE(sample, nullptr);
    const auto* worker = sample->GetComponent<variant::Worker_Qv>();
    ASSERT_NE(worker, nullptr);
    // The button is tested before its members, and && stops at the first null, so a missing button
    // fails without being dereferenced.
    ASSERT_TRUE(worker->buyButton && worker->buyButton->area && worker->buyButton->followerTemplate);
    ASSERT_EQ(worker->auraVFXTemplates.size(), 8u);
    for (const auto& aura : worker->auraVFXTemplates) EXPECT_TRUE(aura);
    EXPECT_TRUE(worker->agent && worker->inforBar && worker->graphic);

    const auto houses = engine::FindObjectsOfType<variant::WorkerHouse_Qv>();
    for (const variant::WorkerHouse_Qv* house : houses) {
        ASSERT_EQ(house->slots.size(), 10u) << house->name();
        for (const auto& slot : house->slots) {
            SCOPED_TRACE(house->name() + "/" + slot->name());
            ASSERT_TRUE(slot && slot->movePoint && slot->characterSlot && slot->workerTemplate);
            // The seat must point back to the house that lists it, not to another one.
            EXPECT_EQ(slot->House.get(), house);
            // Each seat is tried from all four conveyor points, so a house with ten seats takes 40
            // paths.
            for (const auto& point : spawner->points) {
                NavMeshPath path;
                ASSERT_TRUE(NavMesh::CalculatePath(point->position(), slot->movePoint->position(),
                                                   NavMesh::AllAreas, path));
                ASSERT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete);
                // A complete path ends on the mesh, which may be a little off the seat's move
                // point; less than 0.5 is accepted.
                EXPECT_LT(engine::Vector3::Distance(path.corners().back(), slot->movePoint->position()),
                          0.5f);
            }
        }
    }
}

// Turns the scene name into the suffix of the test's name; gtest allows only letters, digits and
// underscores there.
std::string SceneName(const testing::TestParamInfo<const char*>& world) { return world.param; }
// Whichever house the player is given must find his seats under the same keys, so every house carries
// the same ten saver ids, each seat with its pile's pad, its buttons and its lock; and every house has
// its barrier, the player's pads and the rivals' unlock.
TEST_P(VariantWorldScene, EveryHouseHasTenSeatsWithTheSameSaverIdsPilesAndABarrier) {
    runtime().Boot(GetParam());
    const auto* manager = engine::FindObjectOfType<variant::WorldManager_Qv>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->nameData == nullptr || manager->nameData->Names.empty()) << "bots need names";
    // Stays empty until the first house is read, and then holds the ids the others are compared
    // with.
    std::vector<std::string> firstIds;
    for (const auto& house : manager->houses) {
        SCOPED_TRACE(house->name());
        ASSERT_EQ(house->slots.size(), 10u);
        ASSERT_EQ(house->savers.size(), 10u);
        std::vector<std::string> ids;
        // Made anew for each house: houses share their saver ids, so one set for all of them would
        // report the second house's keys as duplicates.
        std::set<std::string> keys;
        for (size_t i = 0; i < house->savers.size(); ++i) {
            const variant::WorkerSlotSaver_Qv& saver = *house->savers[i];
            // Both lists run in the same order: saver 3 must serve seat 3.
            EXPECT_EQ(saver.slot.get(), house->slots[i].get());
            ASSERT_TRUE(saver.producer);
            EXPECT_TRUE(saver.producer->triggerArea) << "its pad";
            EXPECT_TRUE(saver.lockGroup && saver.unlockButton);
            const variant::WorkerSlot_Qv& slot = *house->slots[i];
            EXPECT_TRUE(slot.sellButton && slot.stealButton && slot.randomButton && slot.skipWaitButton);
            ids.push_back(saver.ID);
            // Each saver forms four keys, so ten seats need 40 different ones; insert reports
            // false when a key is already there.
            for (const std::string& key :
                 {saver.WorkerKey(), saver.MoneyKey(), saver.LockKey(), saver.TimeKey()})
                EXPECT_TRUE(keys.insert(key).second) << key;
        }
        if (firstIds.empty()) firstIds = ids;
        // Vectors compare in order, so the same ids on different seats fail too.
        EXPECT_EQ(ids, firstIds);
        ASSERT_TRUE(house->locker);
        EXPECT_GE(house->locker->baseLockTime, variant::HouseLocker_Qv::kMinLockTime);
        EXPECT_TRUE(house->locker->toggler && house->locker->unlockButton);
        // These pads are found by path, so renaming or moving a child of the house breaks the
        // lookup.
        EXPECT_NE(house->transform().Find("Toggler/PlayerMarks/LockPad"), nullptr);
        EXPECT_NE(house->transform().Find("Toggler/PlayerMarks/DropOff"), nullptr);
        EXPECT_NE(house->transform().Find("Toggler/PlayerMarks/AddTime"), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, VariantWorldScene, testing::Values("VariantTown", "VariantHarbour"),
                         SceneName);

}  // namespace
