#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace variant {

// A count-down in game time that shows itself while it runs and turns its text to the warning colour
// for the last three seconds.
class TimeCounter_Qv : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Color warningColor = engine::Color::red;
    engine::Ref<engine::Image> progressImage;
    engine::Tween tween;

    // Hides itself at the end, then runs `finish`.
    void CountDown(float time, std::function<void()> finish);
    // Hidden at once; `finish` of the running count-down never runs.
    void StopCountDown();
    void Show(float left, float time);

private:
    static constexpr float kWarningSeconds = 3.f;
};

}  // namespace variant
