/*
 * Builds the rigged character bodies: a tinted torso and head, an animator, a voice clip and the
 * mount points that carried or worn things attach to. Registration walks a table of paths and
 * colours, and each builder fills one CharacterModel_Qv with references to the parts it has just
 * created. The mount points hang on the root beside Body, so moving Body alone does not move them.
 * The player's builder later reads StealSlot from the finished model.
 */
#include <cctype>
#include <string>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "content/Registry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/LODGroup.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "variant/Scripts/InGame/Characters/CharacterAnimator_Qv.h"
#include "variant/Scripts/InGame/Characters/CharacterModel_Qv.h"

namespace content {
namespace {

using engine::Vector3;

// Adds an empty child at a local position and returns a reference to its transform, ready to store
// in a model's slot.
engine::Ref<engine::Transform> Point(engine::GameObject& parent, const std::string& name, Vector3 at) {
    engine::GameObject& go = CreateChild(parent, name);
    go.transform().SetLocalPosition(at);
    return go.transform();
}

constexpr float kBodyHeight = 1.8f;
constexpr float kBackMountHeight = 1.2f;
constexpr float kShoulderHalfWidth = 0.2f;
// Negative z is behind the body; the torso's radius is 0.35, so the mount sits 0.05 clear of its
// back.
constexpr float kBack = -0.4f;

constexpr float kVoiceLength = 1.2f;

// A body standing on its origin: capsule torso with a sphere head, the live game's rig controller, and
// its voice, "voice_" + its name in lower case.
void BuildCharacterModel(engine::GameObject& root, engine::Color skinColor) {
    auto& model = root.AddComponent<variant::CharacterModel_Qv>();
    // Read from the root while building, so the object must already bear its final name: "Egg"
    // gives "voice_egg".
    std::string voice = "voice_" + root.name();
    // The unsigned char cast matters because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& c : voice) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    model.VoiceSound = engine::AudioClip::Create(voice, kVoiceLength);
    model.lodGroup = root.AddComponent<engine::LODGroup>();

    engine::GameObject& body = CreateChild(root, "Body");
    // Half the height up, so the capsule's lower end meets the origin.
    body.transform().SetLocalPosition({0.f, kBodyHeight / 2.f, 0.f});
    auto& animator = body.AddComponent<engine::Animator>();
    animator.SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("Animations/Character"));
    body.AddComponent<foundation::AnimationEventTrigger>();
    model.animator = body.AddComponent<variant::CharacterAnimator_Qv>();
    AddLook(body, Primitive::Capsule, {0.7f, kBodyHeight, 0.7f}, skinColor);
    engine::GameObject& head = CreateChild(body, "Head");
    head.transform().SetLocalPosition({0.f, 0.6f, 0.f});
    AddLook(head, Primitive::Sphere, {0.5f, 0.5f, 0.5f}, skinColor);

    // Left comes first and right second, here and in footSlots, with left on negative x.
    model.jetpackSlots = {Point(root, "JetpackL", {-kShoulderHalfWidth, kBackMountHeight, kBack}),
                          Point(root, "JetpackR", {kShoulderHalfWidth, kBackMountHeight, kBack})};
    model.footSlots = {Point(root, "FootL", {-kShoulderHalfWidth, 0.f, 0.f}),
                       Point(root, "FootR", {kShoulderHalfWidth, 0.f, 0.f})};
    // A list like the other mounts, but with a single point at the root's origin.
    model.hoverBikeSlots = {Point(root, "HoverBike", {0.f, 0.f, 0.f})};
    model.HandSlot = Point(root, "Hand", {0.45f, 1.f, 0.2f});
    // 1.8 + 0.3 = 2.1, the same height at which the player's builder places its WorkerCollector.
    model.StealSlot = Point(root, "StealSlot", {0.f, kBodyHeight + 0.3f, 0.f});
}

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

}  // namespace

void RegisterVariantCharacterPrefabs() {
    for (const BodyLook& look : kBodies) {
        // Copied out of the row so that the lambda holds the colour by value.
        const engine::Color colour = look.colour;
        RegisterPrefab(look.path, [colour](engine::GameObject& root) { BuildCharacterModel(root, colour); });
    }
}

}  // namespace content
