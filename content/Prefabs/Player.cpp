/*
 * Assembles the player prefab in three stages. First come the body, its child objects and the
 * movement abilities, then the player component, which is handed references to the parts it
 * drives, and last the effects, which in turn need the player. References are wired straight from
 * the local variables, so a part must be created above the line that uses it. One layer mask,
 * everything except the player's own layer, is shared by attacks, ground checks and triggers.
 */
#include <memory>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Camera/CharacterRotatorQx.h"
#include "character_template/Scripts/Camera/TPSCameraTargetQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterClimbLadderQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterForceQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterJumpQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMove3DQx.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveForce.h"
#include "character_template/Scripts/CharacterAbility/CharacterMoveLadderQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"
#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/Player/CharacterGraphicBrk_Qv.h"
#include "game/Player/ParticlePlayerBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/PlayerConfigBrk_Qv.h"
#include "game/Player/PlayerEffectorBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Roller/StatsListener.h"

namespace content {
namespace {
using namespace SimpleCharacter;

// The shift gives the single bit of the player's layer and the complement sets all the others: for
// a layer of 3, 1 << 3 is 8 and ~8 clears only that bit. Without it the player's own capsule could
// count as ground or as a target.
constexpr int kPlayerMask = ~(1 << kPlayerLayer);

// Makes a new config on each call, so players do not share one; it is handed out as const and
// cannot be changed through the returned pointer.
std::shared_ptr<const game::PlayerConfigBrk_Qv> PlayerSettings() {
    auto config = std::make_shared<game::PlayerConfigBrk_Qv>();
    // Downward speeds are negative, so the harder landing has the lower number: a fall at -15 is
    // past the normal mark of -12 but short of the hard one.
    config->HardLandingVelocity = -25.f;
    config->NormalLandingVelocity = -12.f;
    config->JumpForce = 12.f;
    // The keeper's agent moves at 6 to be a little quicker than a fresh player, so weigh a change
    // here against that speed.
    config->BaseMoveSpeed = 5;
    config->BaseSlowSpeed = 5;
    config->AttackRange = 2.5f;
    config->AttackLayer = kPlayerMask;
    return config;
}

// The player: a capsule 2 high on the motion template with walking, jumping, ladders and knock-backs, its
// body under "Graphic" (the skin's model comes once the data is in), the shield bubble, the carry slot,
// the camera pivot, the roller world's two stats, and the footsteps and speed particle beside it.
void BuildPlayer(engine::GameObject& root) {
    root.SetLayer(kPlayerLayer);
    auto& capsule = root.AddComponent<engine::CharacterController>();
    // Half the capsule's height of 2, which puts the root's origin at the feet. The offsets of the
    // other children are measured from there, such as the follow point at 1.6.
    capsule.center = {0.f, 1.f, 0.f};

    engine::GameObject& graphicObject = CreateChild(root, "Graphic");
    auto& graphic = graphicObject.AddComponent<game::CharacterGraphicBrk_Qv>();
    auto& rotator = graphicObject.AddComponent<CharacterRotatorQx>();
    engine::GameObject& follow = CreateChild(root, "FollowPoint");
    follow.transform().SetLocalPosition({0.f, 1.6f, 0.f});

    engine::GameObject& shield = CreateChild(root, "Shield");
    // Centred on the middle of the capsule, so the bubble surrounds the body evenly.
    shield.transform().SetLocalPosition({0.f, 1.f, 0.f});
    AddLook(shield, Primitive::Sphere, {2.4f, 2.4f, 2.4f}, {0.3f, 0.7f, 1.f, 0.35f});

    engine::GameObject& carry = CreateChild(root, "WorkerCollector");
    auto& collector = carry.AddComponent<game::WorkerCollectorBrk_Qv>();
    collector.isPlayer = true;

    auto& ladder = root.AddComponent<LadderCheckQx>();
    ladder.graphic = graphicObject.transform();
    // A mask, not a layer number, hence the shift; the ladder check looks at this one layer only,
    // unlike the wide kPlayerMask.
    ladder.config.Layer = 1 << kLadderLayer;
    ladder.config.IgnoreTrigger = true;
    // The check starts a little above the feet instead of at the floor.
    ladder.config.StartOffset = {0.f, 0.3f, 0.f};
    ladder.config.Distance = 0.8f;
    root.AddComponent<CharacterForceQx>();
    root.AddComponent<CharacterClimbLadderQx>();
    auto& jump = root.AddComponent<CharacterJumpQx>();
    auto& moveForce = root.AddComponent<CharacterMoveForce>();
    moveForce.SetEnabled(false);  // the player switches it on while knocked out or stunned
    root.AddComponent<CharacterMoveLadderQx>();
    auto& move3D = root.AddComponent<CharacterMove3DQx>();

    auto& motion = root.AddComponent<SimpleCharacterControllerQx>();
    motion.groundCast.Layer = kPlayerMask;
    auto& triggers = root.AddComponent<CharacterControllerTriggerQx>();
    triggers.layer = kPlayerMask;

    engine::GameObject& pivot = CreateChild(root, "CameraTarget");
    auto& cameraTarget = pivot.AddComponent<TPSCameraTargetQx>();
    // The pivot follows a point on the root, not on "Graphic", so turning the body does not move
    // the point the camera follows.
    cameraTarget.followPoint = follow.transform();

    // Each stat has a listener on a child of its own, which keeps the two apart. The paths are the
    // ones the roller world's upgrade window loads, so both sides have to name the same asset.
    auto& speedStats = CreateChild(root, "SpeedStats").AddComponent<game::StatsListener>();
    speedStats.stats = engine::Resources::Load<game::StatsData>("Datas/Stats/Speed");
    speedStats.value = 8.f;
    auto& jumpStats = CreateChild(root, "JumpStats").AddComponent<game::StatsListener>();
    jumpStats.stats = engine::Resources::Load<game::StatsData>("Datas/Stats/Jump");
    jumpStats.value = 14.f;

    // Added once every part it refers to exists. A new ability needs both its component above and
    // a line here if the player has to reach it.
    auto& player = root.AddComponent<game::PlayerBrk_Qv>();
    player.configs = PlayerSettings();
    player.graphic = graphic;
    player.shield = shield;
    player.controller = motion;
    player.rotator = rotator;
    player.triggerManager = triggers;
    player.workerCollector = collector;
    player.spinTimer.timeDelay = 0.5f;
    player.jumpAbility = jump;
    player.moveForceAbility = moveForce;
    player.ladderCheck = ladder;
    player.move3DAbility = move3D;
    player.cameraTarget = cameraTarget;
    player.speedStats = speedStats;
    player.jumpStats = jumpStats;

    // The particle system and the component that controls it share one child, so the effect can be
    // moved without touching the player.
    engine::GameObject& speedTrail = CreateChild(root, "SpeedParticle");
    auto& speedParticle = speedTrail.AddComponent<game::ParticlePlayerBrk_Qv>();
    speedParticle.particle = speedTrail.AddComponent<engine::ParticleSystem>();
    auto& effector = root.AddComponent<game::PlayerEffectorBrk_Qv>();
    // Taken from the player at build time, so this must come after the player is created;
    // replacing the player's configs later in the builder would not reach the effector.
    effector.soundConfigs = player.soundConfigs;
    effector.player = player;
    effector.speedParticle = speedParticle;
}
}  // namespace

void RegisterPlayerPrefab() { RegisterPrefab(kPlayerPrefab, BuildPlayer); }

}  // namespace content
