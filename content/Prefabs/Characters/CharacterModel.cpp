/*
 * Registers one character template per skin, all built from the same simple shapes and differing
 * only in path and colour. The builder wires a model component to its animator, level-of-detail
 * group and attachment points, so game code reaches these through the model's fields and not by
 * searching for child names. Main holds the body and the points side by side; the head belongs to
 * the body and moves with it.
 */
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/LODGroup.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "game/Player/CharacterAnimatorBrk_Qv.h"
#include "game/Player/CharacterModelBrk_Qv.h"
#include "game/Player/HandStorage_Qv.h"

namespace content {
namespace {

// Makes an empty child to serve as an attachment point; `at` is relative to the parent, and the
// parent owns the result.
engine::Transform& Point(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
    engine::GameObject& go = CreateChild(parent, name);
    go.transform().SetLocalPosition(at);
    return go.transform();
}

// A body 1.8 high standing on its origin: capsule torso, sphere head, the outfit points where a worn
// item sits (the carried worker over the head, the skates under the feet).
void BuildCharacterModel(engine::GameObject& root, engine::Color skinColor) {
    auto& model = root.AddComponent<game::CharacterModelBrk_Qv>();
    engine::GameObject& main = CreateChild(root, "Main");
    model.main = main.transform();
    model.lod = main.AddComponent<engine::LODGroup>();

    engine::GameObject& body = CreateChild(main, "Body");
    auto& animator = body.AddComponent<engine::Animator>();
    model.defaultAnimController = engine::Resources::Load<engine::AnimatorController>("Animations/Character");
    // The same controller is kept on the model and set on the animator, so the model still knows
    // its default if another is put in later.
    animator.SetRuntimeAnimatorController(model.defaultAnimController);
    body.AddComponent<foundation::AnimationEventTrigger>();
    model.animator = body.AddComponent<game::CharacterAnimatorBrk_Qv>();
    // Half the height of 1.8, because the capsule is centred on its object; this brings the feet
    // to the origin.
    body.transform().SetLocalPosition({0.f, 0.9f, 0.f});
    AddLook(body, Primitive::Capsule, {0.7f, 1.8f, 0.7f}, skinColor);

    engine::GameObject& head = CreateChild(body, "Head");
    // Relative to the body's centre, so the head sits at 0.9 + 0.6 = 1.5 above the ground.
    head.transform().SetLocalPosition({0.f, 0.6f, 0.f});
    AddLook(head, Primitive::Sphere, {0.5f, 0.5f, 0.5f}, skinColor);

    // These points are children of Main, not of the body, so their heights count from the feet:
    // 2.1 is 0.3 above the top of the body.
    model.StealSlot = Point(main, "StealSlot", {0.f, 2.1f, 0.f});
    model.SpringSlot = Point(main, "SpringSlot", {0.f, 0.f, 0.f});
    model.WingSlot = Point(main, "WingSlot", {0.f, 1.3f, -0.4f});
    model.RollerSlot = {Point(main, "FootL", {-0.2f, 0.f, 0.f}), Point(main, "FootR", {0.2f, 0.f, 0.f})};
    model.InforAnchor = Point(main, "InforAnchor", {0.f, 2.6f, 0.f});
    engine::Transform& hand = Point(main, "Hand", {0.45f, 1.f, 0.2f});
    model.HandStorage_Qv = hand.gameObject().AddComponent<game::HandStorage_Qv>();
}

struct SkinLook {
    const char* path;
    engine::Color color;
};
// Each path is the key its template is registered under, so changing one breaks every lookup that
// uses the old path.
constexpr SkinLook kSkins[] = {
    {"Prefabs/Characters/CharacterClassic", {0.95f, 0.75f, 0.3f, 1.f}},
    {"Prefabs/Characters/CharacterNinja", {0.15f, 0.15f, 0.2f, 1.f}},
    {"Prefabs/Characters/CharacterRobot", {0.6f, 0.65f, 0.7f, 1.f}},
    {"Prefabs/Characters/CharacterPirate", {0.55f, 0.2f, 0.15f, 1.f}},
    {kKeeperBodyPrefab, {0.8f, 0.15f, 0.1f, 1.f}},
};

}  // namespace

void RegisterCharacterModelPrefabs() {
    for (const SkinLook& skin : kSkins) {
        // Captured by value, so each builder keeps its own colour when it runs after this loop has
        // ended.
        const engine::Color color = skin.color;
        RegisterPrefab(skin.path, [color](engine::GameObject& root) { BuildCharacterModel(root, color); });
    }
}

}  // namespace content
