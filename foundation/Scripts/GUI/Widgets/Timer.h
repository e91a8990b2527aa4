#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/Widgets/TimerType.h"

namespace HjExtension::GUI {

// A count-down text: one second of real time per step, shown before each step. The count runs on the
// library's persistent manager, so it goes on while the widget is inactive; it ends with the widget.
class Timer : public engine::Component {
public:
    TimerType type = TimerType::hour;
    engine::Ref<engine::Text> countDownText;
    engine::Coroutine ieCountDown;
    bool isStop = false;
    int currentSecond = 0;

    engine::Text* CountDownText() const { return countDownText.get(); }
    int CurrentSecond() const { return currentSecond; }

    // Replaces a running count-down without calling its finish.
    void CountDown(int second, std::function<void()> finish);
    void SetType(TimerType value) { type = value; }
    void AddSecond(int second) { currentSecond += second; }
    // Completely: ends the count-down without its finish; otherwise halts it after the current second.
    void StopCountDown(bool completely);
    void ContinueCountDown() { isStop = false; }
    static std::string GetCountDownFormat(int second, TimerType type);

protected:
    void OnDestroy() override;

private:
    static engine::Routine IECountDown(engine::Ref<Timer> self, std::function<void()> finish);
};

}  // namespace HjExtension::GUI
