#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Gives its renderer one material list when open and another when closed.
class MaterialToggler_Qv : public BaseToggler_Qv {
public:
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::MaterialPtr> offMaterial;
    std::vector<engine::MaterialPtr> onMaterial;

    void SetState(bool isOpen) override;
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game
