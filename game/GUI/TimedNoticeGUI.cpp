#include "game/GUI/TimedNoticeGUI.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace game {

void TimedNoticeGUI::SetContent(const std::string& content) {
    if (contentText) {
        contentText->text = content;
        // The console's copy of what the player reads: logged here, where it shows, and only here.
        engine::Debug::LogScreenText("[Notify] " + content);
    } else {
        engine::Debug::LogErrorFormat("[{}] no content label; notice not shown: {}", logName, content);
    }
}

void TimedNoticeGUI::Open() {
    closeTween.Kill();  // without running: the new opening schedules its own close
    BaseGUI::Open();
}

void TimedNoticeGUI::OnOpened() {
    BaseGUI::OnOpened();
    closeTween = engine::Tweens::DelayedCall(timeClose, [this] { Close(); }).SetTarget(*this);
}

}  // namespace game
