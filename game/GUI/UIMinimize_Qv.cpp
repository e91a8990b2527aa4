/*
 * Animates a panel between its resting pose and a point over a target. Awake records the resting
 * pose, Open grows the panel towards it from zero scale, and Close shrinks the panel from wherever
 * it is now. Both run the same Animate coroutine and share one `running` handle, so a new request
 * replaces the one in progress.
 */
#include "game/GUI/UIMinimize_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

// Has to run before the first Open and while the panel is still in its resting pose, because Open
// uses the recorded position and scale as its goal.
void UIMinimize_Qv::Awake() {
    if (!panel) return;
    panelStartPos = panel->anchoredPosition();
    panelStartScale = panel->transform().localScale();
    panelCanvas = panel->GetComponentInParent<engine::Canvas>(true);
}

engine::Vector2 UIMinimize_Qv::WorldToAnchored(const engine::RectTransform& target) const {
    // An overlay canvas is drawn straight to the screen, so both conversions below take a null
    // camera for it; other modes use the canvas's own camera.
    const engine::Camera* camera = nullptr;
    if (panelCanvas && panelCanvas->renderMode != engine::RenderMode::ScreenSpaceOverlay)
        camera = panelCanvas->worldCamera.get();
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(camera, target.transform().position());
    const engine::RectTransform* parent = panel ? panel->parentRect() : nullptr;
    // Without a parent rectangle the screen point itself is returned.
    engine::Vector2 local = screen;
    if (parent)
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, camera, local);
    return local;
}

void UIMinimize_Qv::Open(std::function<void()> onComplete) {
    // Without a panel nothing is animated and onComplete is not called.
    if (!panel) return;
    panel->gameObject().SetActive(true);
    // Two animations would fight over the same transform. The stopped one never reaches its end,
    // so its completion callback is dropped.
    if (running) StopCoroutine(running);
    panel->transform().SetLocalScale(engine::Vector3::zero);
    // With no target the panel grows in place.
    const engine::Vector2 from = closeTarget ? WorldToAnchored(*closeTarget) : panelStartPos;
    panel->SetAnchoredPosition(from);
    running = StartCoroutine(
        Animate(from, engine::Vector3::zero, panelStartPos, panelStartScale, std::move(onComplete)));
}

void UIMinimize_Qv::Close(std::function<void()> onComplete) {
    if (!panel) return;
    if (running) StopCoroutine(running);
    const engine::Vector2 to = closeTarget ? WorldToAnchored(*closeTarget) : panel->anchoredPosition();
    // The callback keeps its own reference, so it hides the panel that was shrunk even if `panel`
    // is assigned another one meanwhile.
    const engine::Ref<engine::RectTransform> shrinking = panel;
    // Starting from the current pose lets a close interrupt an opening without a jump: a panel at
    // half scale shrinks from half.
    running = StartCoroutine(Animate(panel->anchoredPosition(), panel->transform().localScale(), to,
                                     engine::Vector3::zero, [shrinking, onComplete = std::move(onComplete)] {
                                         if (shrinking) shrinking->gameObject().SetActive(false);
                                         if (onComplete) onComplete();
                                     }));
}

engine::Routine UIMinimize_Qv::Animate(engine::Vector2 fromPos, engine::Vector3 fromScale,
                                       engine::Vector2 toPos, engine::Vector3 toScale,
                                       std::function<void()> finish) {
    float t = 0.f;
    while (t < 1.f) {
        // Progress is a share of animTime: with 0.25 s, a frame of 0.05 s adds 0.2. The last step
        // may pass 1, and because the interpolation below is unclamped, the clamp is what prevents
        // an overshoot.
        t += engine::Time::unscaledDeltaTime() / animTime;
        const float k = engine::Mathf::Clamp01(t);
        if (panel) {
            panel->SetAnchoredPosition(engine::Vector2::LerpUnclamped(fromPos, toPos, k));
            panel->transform().SetLocalScale(engine::Vector3::LerpUnclamped(fromScale, toScale, k));
        }
        co_await engine::NextFrame();
    }
    // Sets the exact end values, free of interpolation rounding, before `finish` runs.
    if (panel) {
        panel->SetAnchoredPosition(toPos);
        panel->transform().SetLocalScale(toScale);
    }
    if (finish) finish();
}

}  // namespace game
