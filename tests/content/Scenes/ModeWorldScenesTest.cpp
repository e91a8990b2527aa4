/*
 * Checks that the worlds' scenes fit their data and can be walked. A lookup over the shipped world
 * list confirms that each name has a scene, and one test covers the lava world's cut scene. The
 * parameterized tests boot a scene, read its field, houses and world manager, and hold them
 * against the expected house count. Navigation queries then show that every house can be left on
 * foot.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "content/Builders/ModeWorld.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/camera/CutsceneDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/resources/Resources.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/WorldManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "support/EngineTest.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

class ModeWorldScenes : public testsupport::EngineTest {
protected:
    ModeWorldScenes() { content::RegisterAll(); }
};

TEST_F(ModeWorldScenes, EveryShippedWorldHasItsScene) {
    const auto worlds = engine::Resources::Load<game::ListWorldDataBrk_Qv>(
        std::string(game::DataManagerBrk_Qv::kListRoot) + "/Worlds");
    ASSERT_NE(worlds, nullptr);
    for (const auto& world : worlds->Datas) {
        ASSERT_NE(world, nullptr);
        // The world's Name doubles as its scene name, so renaming one without the other breaks the
        // load of that world.
        EXPECT_TRUE(engine::SceneManager::IsRegistered(world->Name)) << world->Name;
    }
}

TEST_F(ModeWorldScenes, TheLavaWorldsManagerHasAHiddenCutSceneWithACameraOfItsOwn) {
    runtime().Boot("LavaWorld");
    StepFrame();
    const engine::GameObject* managerObject = engine::GameObject::Find(content::kWorldManagerName);
    ASSERT_NE(managerObject, nullptr);
    const auto& cutScene = managerObject->GetComponent<game::WorldManagerBrk_Qv>()->cutScene;
    ASSERT_TRUE(cutScene);
    EXPECT_GT(cutScene->duration, 0.0);
    EXPECT_FALSE(cutScene->gameObject().activeSelf()) << "shown only while it plays";
    // The search includes inactive objects; the cut scene is hidden at this point, so an ordinary
    // search could miss its camera.
    EXPECT_FALSE(cutScene->gameObject().GetComponentsInChildren<engine::VirtualCamera>(true).empty());
}

// One scene and the number of houses it must hold, counting the player's.
struct WorldCase {
    const char* scene;
    int houses;  // the player's and `botHouseNumb` more
};
std::string SceneName(const testing::TestParamInfo<WorldCase>& world) { return world.param.scene; }
// Inherits the content registration from ModeWorldScenes and adds only the parameter.
class ModeWorldScene : public ModeWorldScenes, public testing::WithParamInterface<WorldCase> {};

// Where a house's owner is put and where a bot delivers must be on the mesh and joined to the field,
// or the player and bots of that house cannot walk out.
TEST_P(ModeWorldScene, BakesAMeshThatJoinsEveryHouseToTheField) {
    testsupport::LogCapture log;
    runtime().Boot(GetParam().scene);
    StepFrame();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    ASSERT_TRUE(NavMesh::HasNavMesh());

    const engine::GameObject* field = engine::GameObject::Find(content::kFieldName);
    ASSERT_NE(field, nullptr);
    const Vector3 fieldCenter = field->transform().position();
    // The field's scale is read as its full extent, so half of it is the distance from the center
    // to an edge.
    const Vector3 fieldHalf = field->transform().localScale() * 0.5f;
    EXPECT_GT(fieldHalf.x, 0.f);
    EXPECT_GT(fieldHalf.z, 0.f);
    NavMeshHit hit;
    // The field center is the target of every path below, so it has to be on the mesh itself.
    EXPECT_TRUE(NavMesh::SamplePosition(fieldCenter, hit, 0.5f, NavMesh::AllAreas));

    const auto houses = engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>();
    EXPECT_EQ(static_cast<int>(houses.size()), GetParam().houses);
    for (const game::WorkerHouseBrk_Qv* house : houses) {
        SCOPED_TRACE(house->name());
        ASSERT_TRUE(house->StartPoint);
        ASSERT_TRUE(house->StealPoint);
        EXPECT_TRUE(house->toggler);
        EXPECT_TRUE(house->nameText);
        // Both points get the same checks: the owner starts at one, and deliveries go to the
        // other.
        for (const engine::Transform* point : {house->StartPoint.get(), house->StealPoint.get()}) {
            SCOPED_TRACE(point->name());
            EXPECT_TRUE(point->IsChildOf(house->transform()));
            // A point may lie at most 0.5 off the mesh, since anything farther would leave an
            // agent placed there without ground to walk on.
            ASSERT_TRUE(NavMesh::SamplePosition(point->position(), hit, 0.5f, NavMesh::AllAreas));
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(point->position(), fieldCenter, NavMesh::AllAreas, path));
            // A path can be found and still end early at a gap, so the call's success alone does
            // not prove that the field is reached.
            EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete)
                << "the path stops short of the field";
        }
        const Vector3 plot = house->transform().position() - fieldCenter;
        const float reach = content::kWorkerHouseSize * 0.5f;
        // Two rectangles are apart as soon as one axis separates them. With a field half of 20 and
        // a reach of 5, a plot at x = 26 clears the edge (21 >= 20), while one at 24 (19) must be
        // clear along z instead.
        EXPECT_TRUE(std::abs(plot.x) - reach >= fieldHalf.x || std::abs(plot.z) - reach >= fieldHalf.z)
            << "the plot stands on the field, where workers spawn";
        // The start point has to be nearer to the field than the delivery point, which fixes which
        // way the house is turned.
        EXPECT_LT(Vector3::Distance(house->StartPoint->position(), fieldCenter),
                  Vector3::Distance(house->StealPoint->position(), fieldCenter))
            << "the open front faces the field";
    }
    EXPECT_EQ(runtime().ExceptionCount(), 0);
}

// The world manager must know every house and leave one over for the player beside its bot houses, or
// a world boots without a home.
TEST_P(ModeWorldScene, ItsWorldManagerKnowsEveryHouseAndItsWorld) {
    // No frame is stepped after the boot, so the manager's houses and world data must be in place
    // as soon as the scene is up.
    runtime().Boot(GetParam().scene);
    const auto* manager = engine::FindObjectOfType<game::WorldManagerBrk_Qv>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->data, nullptr);
    EXPECT_EQ(manager->data->Name, GetParam().scene) << "the world asset of this scene";
    EXPECT_EQ(static_cast<int>(manager->houses.size()), GetParam().houses);
    for (const auto& house : manager->houses) EXPECT_TRUE(house);
    // The one house beyond the bots is the player's: LavaWorld's 10 houses need a botHouseNumb of
    // 9, the other worlds' 6 need 5.
    EXPECT_EQ(manager->botHouseNumb + 1, GetParam().houses);
}

// A new mode world needs its own case here, with its house count; SceneName makes the scene part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Worlds, ModeWorldScene,
                         testing::Values(WorldCase{"LavaWorld", 10}, WorldCase{"RollerWorld", 6},
                                         WorldCase{"JumpWorld", 6}),
                         SceneName);

}  // namespace
