#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// The total play time as minutes:seconds.
class TimeDisplayBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> timeText;

    void UpdateTime(float value);

protected:
    void Start() override;

private:
    engine::Subscription onUpdatePlayTime;
};

}  // namespace game
