/*
 * Covers the screen with a curtain, waits, and uncovers it again, running one callback at each
 * stage. ShowTransition restarts the sequence and returns the settings, whose callbacks are read
 * only when their stage is reached.
 */
#include "foundation/Scripts/GUI/TransitionGUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::GUI {

namespace {
void RunOnce(std::function<void()>& callback) {
    // Cleared before it runs, so a callback may register the next one.
    if (auto run = std::exchange(callback, {})) run();
}
}  // namespace

void TransitionGUI::Start() {
    if (curtain) curtain->gameObject().SetActive(false);
}

TransitionSettings& TransitionGUI::ShowTransition() {
    StopAllCoroutines();
    // The old fade would otherwise keep writing the curtain's alpha under the new one.
    fade.Kill();
    StartCoroutine(IETransition());
    return settings;
}

void TransitionGUI::SetCurtainAlpha(float alpha) {
    engine::Color color = curtain->color;
    color.a = alpha;
    curtain->color = color;
}

engine::Routine TransitionGUI::IETransition() {
    if (!curtain) co_return;
    // The curtain takes pointer input while it closes and stays shut, and lets go of it as the
    // fade-out begins.
    curtain->raycastTarget = true;
    isShowing = true;
    curtain->gameObject().SetActive(true);
    SetCurtainAlpha(0.f);
    fade = engine::Tweens::Fade(*curtain, 1.f, timeOpen).SetEase(engine::Ease::InOutSine).SetUpdate(true);
    co_await fade.WaitForCompletion();

    RunOnce(settings.onOpenComplete);
    co_await engine::WaitSecondsRealtime(timeWait);

    RunOnce(settings.onClose);
    // Checked again because the curtain may have been destroyed during the waits or by a callback.
    if (!curtain) co_return;
    curtain->raycastTarget = false;
    fade = engine::Tweens::Fade(*curtain, 0.f, timeClose).SetEase(engine::Ease::InOutSine).SetUpdate(true);
    co_await fade.WaitForCompletion();

    if (curtain) curtain->gameObject().SetActive(false);
    // Cleared before the last callback, which therefore already sees the transition as over.
    isShowing = false;
    RunOnce(settings.onFinished);
}

}  // namespace HjExtension::GUI
