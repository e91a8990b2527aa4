#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game::HjExtension {

// Shows the `on` sprite in its image when open, `off` when closed.
class SpriteTogglerGxw_Qv : public BaseToggler_Qv {
public:
    engine::Ref<engine::Image> image;
    engine::Sprite off;
    engine::Sprite on;

    void SetState(bool isOpen) override;
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game::HjExtension
