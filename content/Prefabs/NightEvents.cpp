/*
 * Registers one prefab for each night event, all built by the same function and differing only in
 * glow colour. The table supplies a name and a colour; the name becomes the end of the prefab's
 * key, and the colour is carried into the builder that makes four lit orbs. A new event needs just
 * another row in the table.
 */
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/render/Light.h"

namespace content {

namespace {

struct NightGroup {
    // Appended to kNightEventPrefabs to form the key, so renaming a group changes how it has to be
    // looked up.
    const char* name;
    engine::Color glow;
};
constexpr NightGroup kGroups[] = {
    {"HeavenNight", {1.f, 0.95f, 0.7f, 1.f}}, {"CarnivalNight", {1.f, 0.4f, 0.8f, 1.f}},
    {"NeonNight", {0.3f, 0.9f, 1.f, 1.f}},    {"HackerNight", {0.2f, 1.f, 0.4f, 1.f}},
    {"LavaNight", {1.f, 0.45f, 0.1f, 1.f}},
};

constexpr float kOrbHeight = 9.f;  // above the tallest house, out of every walk
constexpr float kOrbSpread = 12.f;

// Glowing orbs over the field that only the night of their event shows.
void BuildGroup(engine::GameObject& root, engine::Color glow) {
    // One orb on each side of the root, 12 out along x or z, all at the same height.
    const engine::Vector3 places[] = {{-kOrbSpread, kOrbHeight, 0.f},
                                      {kOrbSpread, kOrbHeight, 0.f},
                                      {0.f, kOrbHeight, -kOrbSpread},
                                      {0.f, kOrbHeight, kOrbSpread}};
    int index = 0;
    for (const engine::Vector3& place : places) {
        // Counted up before use, so the names run from Orb1 to Orb4.
        engine::GameObject& orb = CreateChild(root, "Orb" + std::to_string(++index));
        orb.transform().SetLocalPosition(place);
        AddLook(orb, Primitive::Sphere, {1.5f, 1.5f, 1.5f}, glow);
        auto& light = orb.AddComponent<engine::Light>();
        // The same colour as the sphere, so the light seems to come from the orb itself.
        light.color = glow;
        light.range = 8.f;
    }
}

}  // namespace

void RegisterNightEventPrefabs() {
    for (const NightGroup& group : kGroups) {
        const engine::Color glow = group.glow;
        RegisterPrefab(std::string(kNightEventPrefabs) + group.name,
                       [glow](engine::GameObject& root) { BuildGroup(root, glow); });
    }
}

}  // namespace content
