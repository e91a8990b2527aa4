#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace variant {

// The developer panel of the HUD, shown only under the ad service's developer switch: its select button
// opens the conveyor's worker filter.
class CheatingGroup_Qv : public engine::Component {
public:
    engine::Ref<engine::Button> goButton;
    engine::Ref<engine::Button> selectButton;

    void Go() {}
    void Select();

protected:
    void Start() override;
};

}  // namespace variant
