#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/BaseGUI.h"

namespace game {

// A short notice screen: it closes itself `timeClose` seconds of unscaled time after it has shown, so it
// also goes away while the game is paused. Each opening restarts that wait.
class TimedNoticeGUI : public HjExtension::GUI::BaseGUI {
public:
    engine::Ref<engine::Text> contentText;
    float timeClose = 2.f;
    engine::Tween closeTween;

    // Only the text: the caller opens the notice, before or after.
    void SetContent(const std::string& content);

    void Open() override;
    void OnOpened() override;

protected:
    // `logName` prefixes the screen's log lines.
    explicit TimedNoticeGUI(const char* logName) : logName(logName) {}

private:
    const char* logName;
};

}  // namespace game
