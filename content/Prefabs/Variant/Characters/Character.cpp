#include <memory>

#include "content/Builders/ChildObject.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Prefab.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace content {
namespace {

using engine::Vector3;

// None of the character's casts looks at its own layer; the ground and ledges are everything else but
// the ladders, which only the ladder ray sees.
constexpr int kWorldMask = ~(1 << kPlayerLayer | 1 << kLadderLayer);
constexpr float kRadius = 0.5f;
constexpr float kHeight = 2.f;
constexpr float kCrouchHeight = 1.2f;

SCharacter::SCharacterControllerConfig_Qv::Ptr ControllerSettings() {
    auto config = std::make_shared<SCharacter::SCharacterControllerConfig_Qv>();
    config->OnlyClimbWhileFalling = true;  // a ledge is climbed by jumping at it, not by walking into it
    config->CanClimbLadder = true;
    config->Gravity = 25.f;
    config->MinFallVelocity = -30.f;
    config->EdgeFallFactor = 5.f;
    config->NoSlipDistance = 0.3f;
    config->EnvReduceSpeed = 2.f;
    config->ClimbLadderUpSpeed = 4.f;
    auto& climb = config->ClimbConfig;
    climb.Layer = kWorldMask;
    climb.RaycastHeight = 2.f;
    climb.RaycastZ = 0.3f;
    climb.RaycastDistance = 1.2f;
    climb.RaycastRadius = 0.2f;
    climb.HandDistance = 0.3f;
    climb.BeginOffset = {0.f, 1.6f, 0.5f};
    climb.TargetOffset = 0.3f;
    climb.TimeDo = 0.6f;
    config->LadderCast.Layer = 1 << kLadderLayer;
    config->LadderCast.Distance = 0.3f;
    config->LadderCast.StartOffset = {0.f, 0.5f, 0.f};
    config->LadderCast.Direction = Vector3::forward;
    config->GroundCast.Layer = kWorldMask;
    config->GroundCast.Distance = 0.25f;
    config->GroundCast.Direction = Vector3::down;
    return config;
}

}  // namespace

// The variant's character on its layer: a capsule 2 high, the single-class controller over it, the body
// under "Graphic" wearing the first skin until the data says otherwise, and the trigger manager that the
// player hands itself to.
void BuildVariantCharacter(engine::GameObject& root) {
    root.SetLayer(kPlayerLayer);
    root.SetTag("Player");
    auto& capsule = root.AddComponent<engine::CharacterController>();
    capsule.radius = kRadius;
    capsule.height = kHeight;
    capsule.center = {0.f, kHeight / 2.f, 0.f};

    engine::GameObject& graphicObject = CreateChild(root, "Graphic");
    engine::GameObject& main = CreateChild(graphicObject, "Main");
    engine::Instantiate(engine::Prefab::Find(kVariantFirstBodyPrefab), &main.transform());
    auto& graphic = graphicObject.AddComponent<variant::CharacterGraphic_Qv>();
    graphic.main = main.transform();

    auto& mover = root.AddComponent<SCharacter::SimpleCharacterController_Qv>();
    mover.configs = ControllerSettings();
    mover.graphic = graphicObject.transform();
    mover.normalHeight = kHeight;
    mover.crouchHeight = kCrouchHeight;
    mover.CanClimb = true;

    root.AddComponent<variant::PlayerTriggerManager_Qv>().controller = capsule;
}

void RegisterVariantCharacterPrefab() { RegisterPrefab(kVariantCharacterPrefab, BuildVariantCharacter); }

}  // namespace content
