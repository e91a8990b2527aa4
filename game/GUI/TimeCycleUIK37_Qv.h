#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// The HUD's day/night clock: the time left, a day or night look, and a button that skips the rest of
// the phase for a rewarded video.
class TimeCycleUIK37_Qv : public engine::Component {
public:
    static constexpr const char* kSkipPlacement = "skip_time";

    engine::Ref<engine::Text> timeText;
    engine::Ref<TogglerGroup_Qv> toggler;  // open: day, closed: night
    engine::Ref<engine::Button> skipButton;

    void ChangeCycle(bool isDayTime);
    void UpdateCycleTime(float time);
    void Skip();

protected:
    void Start() override;

private:
    engine::Subscription onUpdateCycleTime;
    engine::Subscription onChangeCycle;
};

}  // namespace game
