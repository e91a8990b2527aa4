#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Enables its colliders when open, or when closed with `reverse`.
class ColliderToggler_Qv : public BaseToggler_Qv {
public:
    bool reverse = false;
    std::vector<engine::Ref<engine::Collider>> colliders;

    void SetState(bool isOpen) override;
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game
