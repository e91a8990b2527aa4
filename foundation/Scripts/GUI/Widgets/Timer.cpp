#include "foundation/Scripts/GUI/Widgets/Timer.h"

#include "engine/core/GameObject.h"
#include "foundation/Scripts/Common/HjEManager.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"

namespace HjExtension::GUI {

void Timer::CountDown(int second, std::function<void()> finish) {
    if (!countDownText) countDownText = GetComponent<engine::Text>();
    currentSecond = second;
    foundation::HjEManager& host = foundation::HjEManager::Ins();
    if (ieCountDown) host.StopCoroutine(ieCountDown);
    ieCountDown = host.StartCoroutine(IECountDown(engine::Ref<Timer>(this), std::move(finish)));
}

engine::Routine Timer::IECountDown(engine::Ref<Timer> self, std::function<void()> finish) {
    // The widget can be destroyed at any wait; it is read only through the handle.
    while (self) {
        if (self->currentSecond <= 0) {
            if (finish) finish();
            co_return;
        }
        if (self->countDownText)
            self->countDownText->text = GetCountDownFormat(self->currentSecond, self->type);
        self->currentSecond -= 1;
        co_await engine::WaitSecondsRealtime(1.f);
        // Only a halted count waits here, so a running one keeps to whole seconds. The awaiter is named:
        // g++ 12 destroys a capturing lambda written inside a co_await expression twice.
        if (self && self->isStop) {
            auto halted = engine::WaitWhile([self] { return self && self->isStop; });
            co_await halted;
        }
    }
}

void Timer::StopCountDown(bool completely) {
    if (!completely) {
        isStop = true;
        return;
    }
    if (ieCountDown) {
        if (auto* host = foundation::HjEManager::Existing()) host->StopCoroutine(ieCountDown);
    }
    ieCountDown = {};
}

void Timer::OnDestroy() { StopCountDown(true); }

std::string Timer::GetCountDownFormat(int second, TimerType type) {
    switch (type) {
        case TimerType::minute:
            return foundation::DateTimeExtension::GetMinuteFormat(second);
        case TimerType::second:
            return std::to_string(second);
        default:
            return foundation::DateTimeExtension::GetHourFormat(second);
    }
}

}  // namespace HjExtension::GUI
