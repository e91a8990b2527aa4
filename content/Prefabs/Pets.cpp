/*
 * Registers four pet prefabs from a table of key, colour and size, all built by one function. Each
 * pet is a root carrying the pet component and a child sphere carrying the bob animation, and the
 * pet keeps a reference to that animation.
 */
#include <array>

#include "content/Builders/ChildObject.h"
#include "content/Builders/Look.h"
#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "foundation/Scripts/Animations/YoYoAnimation.h"
#include "game/Gameplay/Pet/PetVzd_Qv.h"

namespace content {
namespace {

struct PetBody {
    const char* path;
    // The table gives three channels, so alpha is left to Color's default.
    engine::Color colour;
    float size;
};

// A pet's body: the root follows its point, the model under it bobs, so the bobbing never fights the
// follow.
void BuildPetBody(engine::GameObject& root, const PetBody& body) {
    auto& pet = root.AddComponent<game::PetVzd_Qv>();
    engine::GameObject& model = CreateChild(root, "Model");
    AddLook(model, Primitive::Sphere, {body.size, body.size, body.size}, body.colour);
    auto& bob = model.AddComponent<HjExtension::Animation::YoYoAnimation>();
    bob.distance = 0.25f;
    bob.timeDo1 = 0.3f;
    bob.timeDo2 = 0.3f;
    // The bob does not start by itself; it waits for a call, which the pet can make through the
    // reference stored below.
    bob.autoPlay = false;
    pet.animation = bob;
}

}  // namespace

void RegisterPetPrefabs() {
    static constexpr std::array<PetBody, 4> kBodies{{
        {"Prefabs/Pets/PetKitten", {1.f, 0.7f, 0.3f}, 0.5f},
        {"Prefabs/Pets/PetPuppy", {0.6f, 0.4f, 0.2f}, 0.6f},
        {"Prefabs/Pets/PetFox", {1.f, 0.4f, 0.f}, 0.6f},
        {"Prefabs/Pets/PetDragon", {0.2f, 0.8f, 0.3f}, 0.9f},
    }};
    for (const PetBody& body : kBodies) {
        // Captured by value, so the builder has its own copy of the row whenever it runs.
        RegisterPrefab(body.path, [body](engine::GameObject& root) { BuildPetBody(root, body); });
    }
}

}  // namespace content
