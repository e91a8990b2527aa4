#include "content/Builders/ChildObject.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"

namespace content {
namespace {

constexpr float kRadius = 0.4f;
constexpr float kHeight = 2.f;
constexpr float kNameHeight = 2.6f;
// The houses stand 12 m behind the origin and the conveyor a few metres in front of them: a wander of this
// reach crosses both.
constexpr float kWalkRadius = 16.f;
// Pushes stop at the world's walls and the houses, never at characters.
constexpr int kGroundMask = ~(1 << kPlayerLayer | 1 << kLadderLayer);

// A rival bot on the characters' layer, where the player's spin finds it: a navigation agent a little
// slower than the player on foot, the variant's body rig (its skin is drawn at start), the carry slot over
// its head, a name board and a trigger capsule. It wants a worker every 20 to 40 s, re-locks its house
// when less than 5 s are left, and attacks the player who comes near empty-handed about once a minute.
void BuildPlayerBot(engine::GameObject& root) {
    root.SetLayer(kPlayerLayer);
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.speed = 4.5f;
    agent.acceleration = 20.f;
    agent.angularSpeed = 360.f;
    agent.radius = kRadius;
    agent.height = kHeight;
    agent.stoppingDistance = 0.3f;
    root.AddComponent<variant::NavmeshAgentController_Qv>().walkRadius = kWalkRadius;

    auto& body = root.AddComponent<engine::CapsuleCollider>();
    body.isTrigger = true;
    body.SetCenter({0.f, kHeight * 0.5f, 0.f});
    body.SetRadius(kRadius);
    body.SetHeight(kHeight);
    root.AddComponent<engine::Rigidbody>().isKinematic = true;

    engine::GameObject& graphicObject = CreateChild(root, "Graphic");
    engine::GameObject& main = CreateChild(graphicObject, "Main");
    engine::Instantiate(engine::Prefab::Find(kVariantFirstBodyPrefab), &main.transform());
    auto& graphic = graphicObject.AddComponent<variant::CharacterGraphic_Qv>();
    graphic.main = main.transform();
    auto& collector = CreateChild(root, "WorkerCollector").AddComponent<variant::WorkerCollector_Qv>();
    collector.transform().SetLocalPosition({0.f, kHeight + 0.3f, 0.f});
    engine::GameObject& board = CreateChild(root, "Name");
    board.transform().SetLocalPosition({0.f, kNameHeight, 0.f});
    auto& nameText = board.AddComponent<engine::TextMesh>();
    nameText.fontSize = 24.f;

    auto& bot = root.AddComponent<variant::PlayerBot_Qv>();
    bot.groundLayer = kGroundMask;
    bot.AttackRange = 1.5f;
    bot.TimeToLockBase = 5.f;
    bot.FreezeTime = 30.f;
    bot.BuyTimer.SetTime(20.f, 40.f);
    bot.TimeToSteal = 10.f;
    bot.resetPositionTimer.SetTime(60.f, 120.f);
    bot.BaseSpeed = 4.5f;
    bot.StealSpeed = 3.5f;  // a thief the player can catch
    bot.RandomAttackRange = 4.f;
    bot.RandomAttackTimer.SetTime(5.f, 10.f);
    bot.RandomAttackRate = 0.1f;
    bot.RandTimeChasePlayer = {3.f, 6.f};
    bot.PatrolDelayTime = {2.f, 5.f};
    bot.graphic = graphic;
    bot.workerCollector = collector;
    bot.tutorialTemplate = engine::Prefab::Find(kTutorialLinePrefab);
    bot.nameText = nameText;
}

}  // namespace

void RegisterVariantBotPrefab() { RegisterPrefab(kVariantBotPrefab, BuildPlayerBot); }

}  // namespace content
