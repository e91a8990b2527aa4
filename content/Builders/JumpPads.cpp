#include "content/Builders/JumpPads.h"

#include "content/Builders/ChildObject.h"
#include "content/Builders/ModeWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Player/FallZOne.h"
#include "game/Roller/JumpTrigger.h"

namespace content {

namespace {
constexpr float kTriggerHeight = 0.6f;
constexpr float kCatchDepth = 30.f;    // metres under the ground, clear of anything built
constexpr float kCatchWidth = 600.f;   // wider than any throw
constexpr float kRespawnHeight = 1.f;  // above the field, so the player lands on it
}  // namespace

void AddJumpTriggers() {
    engine::GameObject* pads = engine::GameObject::Find("JumpPads");
    if (!pads) return;
    const auto children = pads->transform().Children();
    for (engine::Transform* child : children) {
        const auto* block = child->gameObject().GetComponent<engine::BoxCollider>();
        if (!block) continue;
        const engine::Vector3 size = block->size();
        engine::GameObject& volume = CreateChild(child->gameObject(), "JumpTrigger");
        volume.transform().SetPosition(child->position() +
                                       engine::Vector3(0.f, size.y * 0.5f + kTriggerHeight * 0.5f, 0.f));
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.SetSize({size.x, kTriggerHeight, size.z});
        volume.AddComponent<game::JumpTrigger>();
    }
}

void AddFallCatch() {
    engine::GameObject& respawn = engine::GameObject::Create("FallRespawn");
    const engine::GameObject* field = engine::GameObject::Find(kFieldName);
    const engine::Vector3 centre = field ? field->transform().position() : engine::Vector3{};
    respawn.transform().SetPosition(centre + engine::Vector3(0.f, kRespawnHeight, 0.f));
    engine::GameObject& volume = engine::GameObject::Create("FallCatch");
    volume.transform().SetPosition({centre.x, -kCatchDepth, centre.z});
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.SetSize({kCatchWidth, 10.f, kCatchWidth});
    volume.AddComponent<game::FallZOne>().teleportPoint = respawn.transform();
}

}  // namespace content
