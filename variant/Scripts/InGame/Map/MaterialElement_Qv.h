#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "variant/Scripts/InGame/Map/ElementBase_Qv.h"
#include "variant/Scripts/InGame/Map/TypeSwitchMaterials.h"

namespace variant {

// Swaps a renderer's shared materials between their normal and their event (night or theme) look. A day/
// night element follows the flag only while the theme is on; with it off it keeps what it shows.
class MaterialElement_Qv : public ElementBase_Qv {
public:
    TypeSwitchMaterials switchMode = TypeSwitchMaterials::SingleSlot;
    int slotIndex = 0;
    engine::MaterialPtr eventMaterialSingle;
    engine::MaterialPtr defaultMaterialSingle;
    std::vector<engine::MaterialPtr> eventMaterials;    // by slot
    std::vector<engine::MaterialPtr> defaultMaterials;  // by slot
    // The renderer on the same object unless set; looked up again whenever it is gone.
    engine::Ref<engine::Renderer> rend;

    // Day/night elements only.
    void SwitchDay(bool active) override;
    // Theme elements only.
    void ApplyTheme(bool active) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // A slot the element cannot fill keeps its material.
    void Swap(bool useEvent);

    bool warnedNoManager = false;
};

}  // namespace variant
