/*
 * Holds the material slots and swaps a slot's shared material for a private copy when the caller
 * asks for its own. Instance does the swap in place, so later shared reads return the copy too.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

const MaterialPtr& Renderer::sharedMaterial() const {
    // Gives the returned reference something lasting to refer to when there are no slots.
    static const MaterialPtr none;
    return slots.empty() ? none : slots.front();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (slots.empty())
        slots.push_back(std::move(material));
    else
        slots.front() = std::move(material);
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) { slots = std::move(materials); }

MaterialPtr Renderer::material() { return slots.empty() ? nullptr : Instance(slots.front()); }

std::vector<MaterialPtr> Renderer::materials() {
    // Slots are handled one by one, so a shared material held in two slots becomes two separate
    // copies.
    for (MaterialPtr& slot : slots) Instance(slot);
    return slots;
}

MaterialPtr& Renderer::Instance(MaterialPtr& slot) {
    if (!slot) return slot;
    // Weak, so a freed copy can never be mistaken for a new material at the same address.
    std::erase_if(instances, [](const std::weak_ptr<Material>& m) { return m.expired(); });
    // A slot already holding one of this renderer's copies is returned as it is, even if the copy
    // was put back through SetSharedMaterial.
    if (std::ranges::any_of(instances, [&slot](const auto& m) { return m.lock() == slot; })) return slot;
    auto copy = std::make_shared<Material>(*slot);
    copy->SetName(slot->name() + " (Instance)");
    slot = std::move(copy);
    instances.push_back(slot);
    return slot;
}

}  // namespace engine
