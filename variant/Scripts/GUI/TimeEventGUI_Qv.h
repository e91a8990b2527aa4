#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace variant {

// The count-down to the next flip of a time event, in the day's or the night's colours. It reads the
// world's time-event manager every frame, so it needs no wiring across world loads; without a manager or
// an event it shows zero by day.
class TimeEventGUI_Qv : public engine::Component {
public:
    static constexpr engine::Color kDayColor{1.f, 0.92156863f, 0.015686275f, 1.f};
    static constexpr engine::Color kNightColor{1.f, 0.f, 1.f, 1.f};

    engine::Ref<engine::Text> countdownText;
    std::string eventId = "DayNight";
    engine::Ref<engine::Image> bgTime;
    engine::Ref<engine::Image> iconTime;
    std::vector<engine::Sprite> listBgs;    // day, night
    std::vector<engine::Sprite> listIcons;  // day, night

protected:
    void Update() override;

private:
    void ShowPhase(engine::Image* image, const std::vector<engine::Sprite>& sprites, bool isDay);

    bool warnedSprites = false;
};

}  // namespace variant
