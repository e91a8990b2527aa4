#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The three per claimed rebirth, redrawn on DataManagerBrk_Qv::OnChangeJump.
class JumpBar_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> jumpText;

    void UpdateValue();

protected:
    void Start() override;

private:
    engine::Subscription onChange;
};

}  // namespace game
