#include "content/Builders/ChildObject.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "variant/Scripts/InGame/Characters/CharacterWeapon_Qv.h"
#include "variant/Scripts/InGame/Characters/EffectGroup_Qv.h"

namespace content {
namespace {

// The reach of a swing in front of the hand: a trigger box 1.2 wide, 1 high and 1.5 deep, with sparks
// and a streak shown while it swings.
void BuildWeaponBox(engine::GameObject& root) {
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.SetCenter({0.f, 0.f, 0.75f});
    box.SetSize({1.2f, 1.f, 1.5f});

    engine::GameObject& effects = CreateChild(root, "Effects");
    auto& group = effects.AddComponent<variant::EffectGroup_Qv>();
    auto& sparks = CreateChild(effects, "Sparks").AddComponent<engine::ParticleSystem>();
    sparks.playOnAwake = false;
    sparks.startLifetime = 0.4f;
    auto& streak = CreateChild(effects, "Streak").AddComponent<engine::TrailRenderer>();
    streak.time = 0.2f;
    streak.emitting = false;
    group.particles = {sparks};
    group.trails = {streak};

    auto& weapon = root.AddComponent<variant::CharacterWeapon_Qv>();
    weapon.box = box;
    weapon.effect = group;
}

}  // namespace

void RegisterVariantWeaponBoxPrefab() { RegisterPrefab(kVariantWeaponBoxPrefab, BuildWeaponBox); }

}  // namespace content
