#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws its object with a list of material slots (state only). The shared materials are the handles
// the slots hold, shared with every renderer that holds them. `material()` and `materials()` give this
// renderer's own copies instead: a slot is copied on first access, so changing the copy changes this
// renderer alone; the copy stays in the slot until a shared material replaces it.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    // The first slot, or null without slots.
    const MaterialPtr& sharedMaterial() const;
    // Sets the first slot, adding it when there are none.
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& sharedMaterials() const { return slots; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    // This renderer's copy of the first slot (null without slots or for an empty slot).
    MaterialPtr material();
    // This renderer's copies of every slot; empty slots stay null.
    std::vector<MaterialPtr> materials();

private:
    MaterialPtr& Instance(MaterialPtr& slot);

    std::vector<MaterialPtr> slots;
    // The copies this renderer made, so a second access does not copy again.
    std::vector<std::weak_ptr<Material>> instances;
};

}  // namespace engine
