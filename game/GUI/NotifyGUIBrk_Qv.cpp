/*
 * Puts text on a label and closes the window by a delayed call, which a new Open cancels first.
 */
#include "game/GUI/NotifyGUIBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace game {

void NotifyGUIBrk_Qv::SetContent(const std::string& content) {
    if (contentText) {
        contentText->text = content;
    } else {
        engine::Debug::LogErrorFormat("[NotifyGUIBrk_Qv] no content label; notice not shown: {}", content);
    }
}

void NotifyGUIBrk_Qv::Open() {
    closeTween.Kill();  // without running: the new opening schedules its own close
    BaseGUI::Open();
}

void NotifyGUIBrk_Qv::OnOpened() {
    BaseGUI::OnOpened();
    // Counted from OnOpened, not from Open, so the time between the two is not taken from
    // timeClose.
    closeTween = engine::Tweens::DelayedCall(timeClose, [this] { Close(); }).SetTarget(*this);
}

}  // namespace game
