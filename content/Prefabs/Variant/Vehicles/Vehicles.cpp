/*
 * Registers two vehicle looks, handing each builder over with the prefab path it belongs to. A
 * builder puts a VehicleModel_Qv on the root it is given, then adds primitive shapes, either on
 * the root itself or on a child when the shape needs its own offset.
 */
#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "variant/Scripts/InGame/Characters/VehicleModel_Qv.h"

namespace content {
namespace {

// One tank a back mount, its flame under it.
void BuildJetpack(engine::GameObject& root) {
    root.AddComponent<variant::VehicleModel_Qv>();
    AddLook(root, Primitive::Capsule, {0.22f, 0.55f, 0.22f}, {0.6f, 0.62f, 0.66f, 1.f});
    engine::GameObject& flame = CreateChild(root, "Flame");
    flame.transform().SetLocalPosition({0.f, -0.35f, 0.f});
    flame.AddComponent<engine::ParticleSystem>().startLifetime = 0.3f;
}

// A flat deck under the feet.
void BuildHoverBike(engine::GameObject& root) {
    root.AddComponent<variant::VehicleModel_Qv>();
    engine::GameObject& deck = CreateChild(root, "Deck");
    // Half the box's 0.2 height, so the deck spans 0 to 0.2 and its underside sits at the root's
    // origin.
    deck.transform().SetLocalPosition({0.f, 0.1f, 0.f});
    AddLook(deck, Primitive::Box, {0.8f, 0.2f, 1.6f}, {0.85f, 0.3f, 0.2f, 1.f});
}

}  // namespace

void RegisterVariantVehiclePrefabs() {
    RegisterPrefab(kVariantJetpackPrefab, BuildJetpack);
    RegisterPrefab(kVariantHoverBikePrefab, BuildHoverBike);
}

}  // namespace content
