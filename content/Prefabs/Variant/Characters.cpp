/*
 * Builds simple two-part bodies for the player's skins and the workers from one table of resource
 * paths and colours. Registration walks the table and binds each row's colour into a builder, so a
 * new body of this kind needs only a new row.
 */
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"

namespace content {
namespace {

struct BodyLook {
    const char* path;
    engine::Color colour;
};
// The player's skins first, then the workers'.
constexpr BodyLook kBodies[] = {
    {"Prefabs/Variant/Characters/Courier", {0.95f, 0.75f, 0.3f, 1.f}},
    {"Prefabs/Variant/Characters/Diver", {0.2f, 0.55f, 0.9f, 1.f}},
    {"Prefabs/Variant/Characters/Pumpkin", {1.f, 0.5f, 0.1f, 1.f}},
    {"Prefabs/Variant/Characters/Porter", {0.6f, 0.45f, 0.3f, 1.f}},
    {"Prefabs/Variant/Characters/Clerk", {0.8f, 0.8f, 0.85f, 1.f}},
    {"Prefabs/Variant/Characters/Welder", {0.35f, 0.35f, 0.4f, 1.f}},
    {"Prefabs/Variant/Characters/Egg", {1.f, 0.95f, 0.7f, 1.f}},
};

// A body 1.8 high standing on its origin: capsule torso and sphere head.
void BuildBody(engine::GameObject& root, engine::Color colour) {
    // The torso's middle is raised by half its height, 1.8 / 2 = 0.9, which puts the feet at the
    // root's origin.
    engine::GameObject& body = CreateChild(root, "Body");
    body.transform().SetLocalPosition({0.f, 0.9f, 0.f});
    AddLook(body, Primitive::Capsule, {0.7f, 1.8f, 0.7f}, colour);
    // The head hangs under Body, so its 0.6 counts from the torso's middle: 0.9 + 0.6 = 1.5 above
    // the origin.
    engine::GameObject& head = CreateChild(body, "Head");
    head.transform().SetLocalPosition({0.f, 0.6f, 0.f});
    AddLook(head, Primitive::Sphere, {0.5f, 0.5f, 0.5f}, colour);
}

}  // namespace

void RegisterVariantCharacterPrefabs() {
    for (const BodyLook& look : kBodies) {
        const engine::Color colour = look.colour;
        // The builder keeps its own copy of the colour, as the local ends with the iteration.
        RegisterPrefab(look.path, [colour](engine::GameObject& root) { BuildBody(root, colour); });
    }
}

}  // namespace content
