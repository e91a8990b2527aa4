#include <string>

#include <gtest/gtest.h>

#include "content/Builders/VariantWorld.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/TextMesh.h"
#include "support/EngineTest.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldManager_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;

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
    ASSERT_GE(houses.size(), 2u);
    const engine::Vector3 road = houses.front()->StartPoint->position();
    for (const variant::WorkerHouse_Qv* house : houses) {
        SCOPED_TRACE(house->name());
        EXPECT_TRUE(house->toggler);
        EXPECT_TRUE(house->nameText);
        EXPECT_TRUE(house->boosterParent);
        for (const engine::Transform* point : {house->StartPoint.get(), house->StealPoint.get()}) {
            ASSERT_NE(point, nullptr);
            SCOPED_TRACE(point->name());
            EXPECT_TRUE(point->IsChildOf(house->transform()));
            NavMeshHit hit;
            ASSERT_TRUE(NavMesh::SamplePosition(point->position(), hit, 0.5f, NavMesh::AllAreas));
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(point->position(), road, NavMesh::AllAreas, path));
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
    EXPECT_EQ(manager->houses.size(), engine::FindObjectsOfType<variant::WorkerHouse_Qv>().size());
    for (const auto& house : manager->houses) EXPECT_TRUE(house);
    EXPECT_EQ(manager->botHouseNumb + 1, static_cast<int>(manager->houses.size()));
}

std::string SceneName(const testing::TestParamInfo<const char*>& world) { return world.param; }
INSTANTIATE_TEST_SUITE_P(Worlds, VariantWorldScene, testing::Values("VariantTown", "VariantHarbour"),
                         SceneName);

}  // namespace
