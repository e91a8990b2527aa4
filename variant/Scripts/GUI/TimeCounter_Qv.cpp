/*
 * A linear tween runs from the full time down to zero and feeds Show, which writes the seconds
 * left and the bar's share; its end hides the object.
 */
#include "variant/Scripts/GUI/TimeCounter_Qv.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"

namespace variant {

void TimeCounter_Qv::CountDown(float time, std::function<void()> finish) {
    gameObject().SetActive(true);
    tween.Kill();
    // Drawn at once, so the text does not wait for the tween's first step.
    Show(time, time);
    tween = engine::Tweens::Value(
                time, 0.f, time,
                engine::WeakBind(this, [time](TimeCounter_Qv& self, float left) { self.Show(left, time); }))
                .SetEase(engine::Ease::Linear)
                .SetTarget(*this)
                .OnComplete(engine::WeakBind(this, [finish = std::move(finish)](TimeCounter_Qv& self) {
                    // Hidden before `finish` runs, so a `finish` that starts another count-down
                    // leaves it visible.
                    self.gameObject().SetActive(false);
                    if (finish) finish();
                }));
}

void TimeCounter_Qv::StopCountDown() {
    tween.Kill();
    gameObject().SetActive(false);
}

// With 2.5 of 10 seconds left the text reads 3 in the warning colour and the bar is a quarter
// full; 3.2 left still reads 4 in white.
void TimeCounter_Qv::Show(float left, float time) {
    if (text) {
        text->text = engine::TextFormat::Format("{0}", {static_cast<int64_t>(std::ceil(left))});
        text->color = left > kWarningSeconds ? engine::Color::white : warningColor;
    }
    // A count-down of no length has nothing to fill.
    if (progressImage) progressImage->SetFillAmount(time > 0.f ? left / time : 0.f);
}

}  // namespace variant
