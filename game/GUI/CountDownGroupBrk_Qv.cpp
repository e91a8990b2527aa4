/*
 * Tweens a value from the full time down to zero and writes each step to the label and the bar.
 * CountDown starts it, while SetTime and SetFill can also be called alone to show a fixed value.
 * The one tween handle is shared, so a new count-down, Stop and OnDestroy each kill whatever runs
 * there.
 */
#include "game/GUI/CountDownGroupBrk_Qv.h"

#include <cmath>
#include <utility>

#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"

namespace game {

void CountDownGroupBrk_Qv::CountDown(float time, std::function<void()> finish) {
    SetFill(0.f);
    tween.Kill();
    // The value is the seconds left because it falls linearly over `time` seconds: of 10, after 4
    // seconds, 6 are left and the fill is 0.6.
    tween = engine::Tweens::Value(time, 0.f, time,
                                  engine::WeakBind(this,
                                                   [time](CountDownGroupBrk_Qv& self, float left) {
                                                       self.SetTime(left);
                                                       // A use of no length would divide by zero: its bar
                                                       // is simply empty.
                                                       self.SetFill(time > 0.f ? left / time : 0.f);
                                                   }))
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::WeakBind(this, [finish = std::move(finish)](CountDownGroupBrk_Qv&) {
                    if (finish) finish();
                }));
}

void CountDownGroupBrk_Qv::Stop() { tween.Kill(); }

void CountDownGroupBrk_Qv::SetTime(float time) {
    // 0.2 seconds left still shows 1, so 0 appears only at the end.
    const int seconds = static_cast<int>(std::ceil(time));
    const std::string shown =
        (minuteFormat ? foundation::DateTimeExtension::GetMinuteFormat(seconds) : std::to_string(seconds)) +
        suffixes;
    if (timeTextPro) timeTextPro->text = shown;
    if (timeText) timeText->text = shown;
}

void CountDownGroupBrk_Qv::SetFill(float fill) {
    if (progressImage) progressImage->SetFillAmount(fill);
}

void CountDownGroupBrk_Qv::OnDestroy() { tween.Kill(); }

}  // namespace game
