/*
 * Shows a notice that closes itself: Open cancels a pending close, and OnOpened starts a new one
 * of timeClose.
 */
#include "game/GUI/NotiAreaGUIBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace game {

void NotiAreaGUIBrk_Qv::SetContent(const std::string& content) {
    if (contentText) {
        contentText->text = content;
        engine::Debug::LogScreenText("[Notify] " + content);
    } else {
        engine::Debug::LogErrorFormat("[NotiAreaGUIBrk_Qv] no content label; notice not shown: {}", content);
    }
}

void NotiAreaGUIBrk_Qv::Open() {
    closeTween.Kill();  // without running: the new opening schedules its own close
    BaseGUI::Open();
}

void NotiAreaGUIBrk_Qv::OnOpened() {
    BaseGUI::OnOpened();
    // Kept in closeTween so that Open can cancel it: reopened 1 second into a 3-second wait, the
    // notice would otherwise close 2 seconds later.
    closeTween = engine::Tweens::DelayedCall(timeClose, [this] { Close(); }).SetTarget(*this);
}

}  // namespace game
