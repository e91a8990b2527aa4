#include <memory>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/resources/Prefab.h"
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace content {
namespace {

// The field's guard: a red body a little quicker than a fresh player, so a short walk across its zone
// can be caught; its strike throws the player toward the west wall,
// away from the stand at the field's east side.
void BuildKeeper(engine::GameObject& root) {
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = 6.f;
    agent.angularSpeed = 720.f;
    agent.acceleration = 30.f;
    agent.stoppingDistance = 0.5f;
    agent.radius = 0.5f;
    agent.height = 2.f;
    // Few agents on an open field: a coarse search for a way around the others is enough.
    agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::Medium;
    auto& navigation = root.AddComponent<game::NavmeshAgentControllerBrk_Qv>();
    navigation.walkRadius = 10.f;

    engine::GameObject& graphicObject = CreateChild(root, "Graphic");
    auto& graphic = graphicObject.AddComponent<game::CharacterGraphicBrk_Qv>();

    engine::GameObject& sleep = CreateChild(root, "SleepEffect");
    sleep.transform().SetLocalPosition({0.f, 2.6f, 0.f});
    AddLook(sleep, Primitive::Sphere, {0.4f, 0.4f, 0.4f}, {0.8f, 0.8f, 1.f, 0.8f});
    sleep.SetActive(false);

    auto skin = std::make_shared<game::SkinDataBrk_Qv>();
    skin->ID = "keeper";
    skin->ModelTemplate = engine::Prefab::Find(kKeeperBodyPrefab);

    auto& keeper = root.AddComponent<game::WorkerKeeperBrk_Qv>();
    keeper.skin = skin;
    keeper.graphic = graphic;
    keeper.AttackRange = 2.5f;
    keeper.PatrolDelayTime = {2.f, 4.f};
    keeper.MinTimeToSleep = {30.f, 60.f};
    keeper.WaitSleepTime = {30.f, 60.f};
    keeper.SleepTime = {5.f, 10.f};
    keeper.pushDir = {-1.f, 0.f, 0.f};
    keeper.knockForce = 10.f;
    keeper.knockSpeed = 8.f;
    keeper.sleepEffect = sleep;
}

}  // namespace

void RegisterKeeperPrefab() { RegisterPrefab(kKeeperPrefab, BuildKeeper); }

}  // namespace content
