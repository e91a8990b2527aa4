#include "content/Builders/ChildObject.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"

namespace content {
namespace {

// A rival bot: an agent 2 high with the player's body rig and carry slot, a name board above its head and
// a trigger capsule that feels the field's steal zone. It wanders the field and walks between houses at
// the player's pace, buys every 8 to 15 s and leaves in smoke for home every one to two minutes.
void BuildPlayerBot(engine::GameObject& root) {
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = 7.f;
    agent.acceleration = 20.f;
    agent.angularSpeed = 360.f;
    agent.radius = 0.4f;
    agent.height = 2.f;
    // Few agents on an open field: a coarse search for a way around the others is enough.
    agent.obstacleAvoidanceType = engine::ObstacleAvoidanceType::Medium;
    agent.stoppingDistance = 0.3f;
    auto& navigation = root.AddComponent<game::NavmeshAgentControllerBrk_Qv>();
    navigation.walkRadius = 12.f;

    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.isTrigger = true;
    body.SetCenter({0.f, 1.f, 0.f});
    body.SetRadius(0.4f);
    body.SetHeight(2.f);
    root.AddComponent<engine::Rigidbody>().isKinematic = true;

    engine::GameObject& graphicObject = CreateChild(root, "Graphic");
    auto& graphic = graphicObject.AddComponent<game::CharacterGraphicBrk_Qv>();
    auto& collector = CreateChild(root, "WorkerCollector").AddComponent<game::WorkerCollectorBrk_Qv>();
    engine::GameObject& board = CreateChild(root, "Name");
    board.transform().SetLocalPosition({0.f, 2.6f, 0.f});
    auto& nameText = board.AddComponent<engine::TextMesh>();
    nameText.fontSize = 24.f;

    auto& bot = root.AddComponent<game::PlayerBotBrk_Qv>();
    bot.TimeToLockBase = 5.f;
    bot.FreezeTime = 30.f;
    bot.BuyTimer.SetTime(8.f, 15.f);
    bot.TimeToSteal = 10.f;
    bot.resetPositionTimer.SetTime(60.f, 120.f);
    bot.BaseSpeed = 10.f;
    bot.StealPlayerSpeed = 6.f;
    bot.PatrolDelayTime = {2.f, 5.f};
    bot.graphic = graphic;
    bot.workerCollector = collector;
    bot.nameText = nameText;
}

}  // namespace

void RegisterPlayerBotPrefab() { RegisterPrefab(kPlayerBotPrefab, BuildPlayerBot); }

}  // namespace content
