#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"

namespace variant {

// The HUD's way to the skin screen.
class ShopButton_Qv : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<foundation::JumpIcon> jumpIcon;  // nothing uses it
    engine::Ref<engine::Transform> centerPoint;  // nothing uses it

protected:
    void Start() override;
};

}  // namespace variant
