/*
 * Assembles the player prefab on top of the shared variant character. BuildVariantCharacter
 * supplies the controller, graphic and trigger manager; BuildVariantPlayer then looks these up,
 * adds the shield, carry slot and camera pivot, and wires them all into one Player_Qv. The
 * settings and sounds come from small factories that return shared read-only objects. The effector
 * goes on last because it copies the sound settings from the finished player.
 */
#include <memory>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"
#include "variant/Scripts/InGame/Characters/ParticlePlayer_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerEffector_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Characters/SimpleCharacterController_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace content {
namespace {

using engine::AudioClip;
using engine::GameObject;

// The camera looks down on the player from a little above his head.
constexpr float kFollowHeight = 1.6f;
constexpr float kFollowPitch = 20.f;

// Filled through a mutable pointer and returned as pointer to const, so holders of the result can
// read the tuning but not change it.
std::shared_ptr<const variant::PlayerConfig_Qv> PlayerSettings() {
    auto config = std::make_shared<variant::PlayerConfig_Qv>();
    // Against the character's gravity of 25: a jump of 10 rises 2, which is what the road's ledge asks.
    config->JumpForce = 10.f;
    // Downward speeds are negative. Under gravity 25, -22 takes a drop of 22 * 22 / 50, about 9.7,
    // and -12 one of about 2.9; a jump of 10 back to level ground lands near -10 and reaches
    // neither. Keep both above the controller's MinFallVelocity of -30, or a fall could not reach
    // them.
    config->HardLandingVelocity = -22.f;
    config->NormalLandingVelocity = -12.f;
    config->FlyVelocityLerpSpeed = 5.f;
    config->BaseFlyVelocity = 6.f;
    config->ClimbLadderSpeed = 3.f;
    config->CarrySpeedPercent = 0.8f;
    config->SpeedUpAnimatorSpeed = 1.5f;
    config->AttackRange = 2.5f;
    // A bit mask, not a layer index: layer 8 becomes 256. The player's own root is on this layer
    // too.
    config->AttackLayer = 1 << kPlayerLayer;  // the characters' layer, where the bots stand
    return config;
}

std::shared_ptr<const variant::PlayerSoundConfig_Qv> PlayerSounds() {
    auto sounds = std::make_shared<variant::PlayerSoundConfig_Qv>();
    sounds->footStepRunSounds = {AudioClip::Create("variant_step_1", 0.2f),
                                 AudioClip::Create("variant_step_2", 0.2f)};
    sounds->jumpSounds = {AudioClip::Create("variant_jump", 0.4f)};
    sounds->actionSounds = {AudioClip::Create("variant_spin", 0.6f)};
    sounds->landingSounds = {AudioClip::Create("variant_land", 0.3f)};
    sounds->hardLandingSounds = {AudioClip::Create("variant_land_hard", 0.5f)};
    sounds->climbSounds = {AudioClip::Create("variant_climb", 0.6f)};
    return sounds;
}

// Makes a child particle system that stays still until played and runs once. Emission lasts as
// long as one particle's life, so with 0.4 the last particles may fade as late as 0.8. Callers
// that need a loop or an automatic start override the fields afterwards.
engine::ParticleSystem& Effect(GameObject& root, const char* name, float lifetime) {
    auto& particle = CreateChild(root, name).AddComponent<engine::ParticleSystem>();
    particle.playOnAwake = false;
    particle.looping = false;
    particle.duration = lifetime;
    particle.startLifetime = lifetime;
    return particle;
}

// CameraFollow and CameraPivot are siblings under the root, so turning the pivot does not turn the
// follow point by parenting; the rotator reaches it through followPoint.
variant::Rotator_Qv& BuildCameraPivot(GameObject& root) {
    GameObject& follow = CreateChild(root, "CameraFollow");
    follow.transform().SetLocalPosition({0.f, kFollowHeight, 0.f});
    follow.transform().SetLocalEulerAngles(kFollowPitch, 0.f, 0.f);
    auto& rotator = CreateChild(root, "CameraPivot").AddComponent<variant::Rotator_Qv>();
    rotator.followPoint = follow.transform();
    return rotator;
}

void BuildEffector(GameObject& root, variant::Player_Qv& player) {
    auto& effector = root.AddComponent<variant::PlayerEffector_Qv>();
    // Needs player.soundConfigs to be set already; called earlier, this would copy an empty
    // pointer.
    effector.soundConfigs = player.soundConfigs;
    effector.player = player;
    effector.walkCaller.timeDelay = 0.35f;
    auto& moving = Effect(root, "MovingEffect", 0.5f);
    moving.playOnAwake = true;  // shown and hidden with its object
    moving.looping = true;
    effector.movingParticle = moving;
    auto& speed = Effect(root, "SpeedEffect", 0.5f);
    // Loops like the moving effect but keeps playOnAwake off, so it waits for its
    // ParticlePlayer_Qv.
    speed.looping = true;
    auto& speedPlayer = speed.gameObject().AddComponent<variant::ParticlePlayer_Qv>();
    speedPlayer.particle = speed;
    effector.speedParticle = speedPlayer;
    effector.landParticle = Effect(root, "LandEffect", 0.4f);
    effector.teleParticle = Effect(root, "TeleEffect", 0.6f);
}

// The variant's character with the player on it: the shield bubble, the carry slot on the body's head,
// the camera pivot over his head, the spin's effect and the effector with its particles.
void BuildVariantPlayer(GameObject& root) {
    // Must come first: the component lookups below find only what this call has added.
    BuildVariantCharacter(root);
    GameObject& shield = CreateChild(root, "Shield");
    // A sphere 2.4 across centred at 1 reaches from -0.2 to 2.2, enclosing the capsule, which is 2
    // high.
    shield.transform().SetLocalPosition({0.f, 1.f, 0.f});
    AddLook(shield, Primitive::Sphere, {2.4f, 2.4f, 2.4f}, {0.3f, 0.7f, 1.f, 0.35f});
    auto& collector = CreateChild(root, "WorkerCollector").AddComponent<variant::WorkerCollector_Qv>();
    collector.transform().SetLocalPosition({0.f, 2.1f, 0.f});

    auto& player = root.AddComponent<variant::Player_Qv>();
    player.configs = PlayerSettings();
    player.soundConfigs = PlayerSounds();
    player.graphic = root.GetComponentInChildren<variant::CharacterGraphic_Qv>();
    player.mover = root.GetComponent<SCharacter::SimpleCharacterController_Qv>();
    player.triggerManager = root.GetComponent<variant::PlayerTriggerManager_Qv>();
    // Links back the other way, so manager and player each refer to the other; the lookup above
    // must have succeeded, as its result is dereferenced here.
    player.triggerManager->player = player;
    player.workerCollector = collector;
    player.rotator = BuildCameraPivot(root);
    player.shield = shield;
    player.spinTimer.timeDelay = 0.5f;
    // The effect lasts 0.6, slightly longer than the spin timer's 0.5.
    player.attackParticle = Effect(root, "SpinEffect", 0.6f);
    // The first body is worn before any skin is put on, so its carry slot is taken here.
    if (auto* body = root.GetComponentInChildren<variant::CharacterModel_Qv>(true))
        collector.slot = body->StealSlot;
    BuildEffector(root, player);
}

}  // namespace

void RegisterVariantPlayerPrefab() { RegisterPrefab(kVariantPlayerPrefab, BuildVariantPlayer); }

}  // namespace content
