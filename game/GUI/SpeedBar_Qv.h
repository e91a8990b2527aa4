#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The lava-mode speed value, redrawn on DataManagerBrk_Qv::OnChangeSpeed.
class SpeedBar_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> speedText;

    void UpdateValue();

protected:
    void Start() override;

private:
    engine::Subscription onChange;
};

}  // namespace game
