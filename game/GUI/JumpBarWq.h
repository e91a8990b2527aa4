#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The jump-mode jump value, redrawn on DataManagerBrk_Qv::OnChangeJumpWq.
class JumpBarWq : public engine::Component {
public:
    engine::Ref<engine::Text> jumpText;

    void UpdateValue();

protected:
    void Start() override;

private:
    engine::Subscription onChange;
};

}  // namespace game
