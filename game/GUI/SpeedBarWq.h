#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The jump-mode speed value, redrawn on DataManagerBrk_Qv::OnChangeSpeedWq.
class SpeedBarWq : public engine::Component {
public:
    engine::Ref<engine::Text> speedText;

    void UpdateValue();

protected:
    void Start() override;

private:
    engine::Subscription onChange;
};

}  // namespace game
