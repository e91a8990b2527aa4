/*
 * Registers what the booster pads show and the burst of particles for collecting one. The four
 * boosters share BuildModel and differ just in shape, size and colour, while the burst has its own
 * builder that sets up its timed recycling.
 */
#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace content {
namespace {

// What a booster point shows of its booster: a pooled shape that turns slowly over the pad.
void BuildModel(engine::GameObject& root, Primitive shape, engine::Vector3 size, engine::Color colour) {
    root.AddComponent<foundation::RecyclableObject>();
    // The shape sits on a child so that the root can be placed at the pad's point while the body
    // hangs 1 above it; the hover bike's box, 0.2 high, then spans 0.9 to 1.1.
    engine::GameObject& body = CreateChild(root, "Body");
    body.transform().SetLocalPosition({0.f, 1.f, 0.f});
    AddLook(body, shape, size, colour);
}

void BuildCollect(engine::GameObject& root) {
    auto& recycle = root.AddComponent<foundation::RecyclableObject>();
    // The burst returns itself after 1, so whoever spawns it need not; a particle born in the
    // first 0.4 still lives out its 0.6.
    recycle.isAutoRecycle = true;
    recycle.timeAutoRecycle = 1.f;
    root.AddComponent<engine::ParticleSystem>().startLifetime = 0.6f;
}

}  // namespace

void RegisterVariantBoosterPrefabs() {
    RegisterPrefab(kVariantJetpackBoosterPrefab, [](engine::GameObject& root) {
        BuildModel(root, Primitive::Capsule, {0.4f, 0.8f, 0.4f}, {0.6f, 0.62f, 0.66f, 1.f});
    });
    RegisterPrefab(kVariantHoverBikeBoosterPrefab, [](engine::GameObject& root) {
        BuildModel(root, Primitive::Box, {0.8f, 0.2f, 1.6f}, {0.85f, 0.3f, 0.2f, 1.f});
    });
    RegisterPrefab(kVariantShieldBoosterPrefab, [](engine::GameObject& root) {
        BuildModel(root, Primitive::Sphere, {0.9f, 0.9f, 0.9f}, {0.3f, 0.6f, 1.f, 0.6f});
    });
    RegisterPrefab(kVariantSpeedBoosterPrefab, [](engine::GameObject& root) {
        BuildModel(root, Primitive::Box, {0.3f, 0.9f, 0.3f}, {1.f, 0.85f, 0.2f, 1.f});
    });
    // BuildCollect needs no shape or colour, so it is passed directly instead of through a lambda.
    RegisterPrefab(kVariantBoosterCollectPrefab, BuildCollect);
}

}  // namespace content
