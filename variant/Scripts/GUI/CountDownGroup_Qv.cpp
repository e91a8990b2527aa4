/*
 * A count-down is one linear tween whose value is the seconds left, running from the full time to
 * zero. Each step passes that value to Show, which writes it to the texts and the bar.
 */
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"

#include <cmath>
#include <utility>

#include "engine/core/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"

namespace variant {

std::string CountDownGroup_Qv::TimeContent(float left) const {
    if (typeTime == TypeTime::Minute) return foundation::DateTimeExtension::ToMinuteFormat(left);
    // Rounded up, so 2.1 seconds left reads 3, and 0 appears only once the time is gone.
    return engine::TextFormat::Format("{0}", {static_cast<int64_t>(std::ceil(left))});
}

void CountDownGroup_Qv::Show(float left, float time) {
    const std::string content = TimeContent(left);
    if (timeText) timeText->text = content;
    if (timeTextMesh) timeTextMesh->text = content;
    // A count-down of no length would divide by zero: its bar is simply empty.
    if (progressImage) progressImage->SetFillAmount(time > 0.f ? left / time : 0.f);
}

void CountDownGroup_Qv::CountDown(float time, std::function<void()> finish) {
    if (progressImage) progressImage->SetFillAmount(1.f);
    tween.Kill();
    engine::Ref<CountDownGroup_Qv> self(this);
    // The tweened value is itself the time left: with a time of 10, after 4 seconds it is 6 and
    // the bar stands at 0.6. Any other ease would make the shown seconds run unevenly.
    tween = engine::Tweens::Value(time, 0.f, time,
                                  [self, time](float left) {
                                      if (self) self->Show(left, time);
                                  })
                .SetEase(engine::Ease::Linear)
                .SetTarget(*this)
                .OnComplete([self, finish = std::move(finish)] {
                    if (self && finish) finish();
                });
}

}  // namespace variant
