/*
 * Finds the "JumpPads" object by name and puts a trigger volume on top of its children that have a
 * box collider. It has to run after the pads are built, and a world without pads is left as it is.
 */
#include "content/Builders/JumpPads.h"

#include "content/Builders/ChildObject.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/Roller/JumpTrigger.h"

namespace content {

namespace {
constexpr float kTriggerHeight = 0.6f;
}

void AddJumpTriggers() {
    engine::GameObject* pads = engine::GameObject::Find("JumpPads");
    if (!pads) return;
    const auto children = pads->transform().Children();
    for (engine::Transform* child : children) {
        const auto* block = child->gameObject().GetComponent<engine::BoxCollider>();
        if (!block) continue;
        const engine::Vector3 size = block->size();
        engine::GameObject& volume = CreateChild(child->gameObject(), "JumpTrigger");
        // Half the pad's height plus half the volume's puts the volume's bottom on the pad's top:
        // a pad 0.4 high gets its volume's centre 0.5 above its own.
        volume.transform().SetPosition(child->position() +
                                       engine::Vector3(0.f, size.y * 0.5f + kTriggerHeight * 0.5f, 0.f));
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.SetSize({size.x, kTriggerHeight, size.z});
        volume.AddComponent<game::JumpTrigger>();
    }
}

}  // namespace content
