/*
 * Fades a canvas group from the opposite look's alpha to the requested one. The tween is kept so
 * that KillAnimation can stop it, and finish hangs on its completion.
 */
#include "foundation/Scripts/Animations/GraphicFade.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::Animation {

void GraphicFade::Awake() { group = GetComponent<engine::CanvasGroup>(); }

engine::CanvasGroup* GraphicFade::Group() {
    // Looks the group up again when the reference is empty, for example when a call comes before
    // Awake.
    if (!group) group = GetComponent<engine::CanvasGroup>();
    return group.get();
}

void GraphicFade::PlayAnimation(GraphicState state, std::function<void()> finish) {
    engine::CanvasGroup* g = Group();
    if (!g) {
        // Nothing to fade: count as done so the screen still finishes opening or closing.
        engine::Debug::LogWarning("[GraphicFade] " + gameObject().name() + " has no canvas group");
        if (finish) finish();
        return;
    }
    // Jumping to the opposite alpha gives each play the full range, even after an interrupted
    // fade.
    g->alpha = GetOpositeConfigs(state).Alpha;
    const GraphicFadeConfig& look = GetConfigs(state);
    doingTween = engine::Tweens::Fade(*g, look.Alpha, look.TimeDo).SetEase(look.Ease).SetUpdate(true);
    if (finish) doingTween.OnComplete(std::move(finish));
}

void GraphicFade::KillAnimation() { doingTween.Kill(); }

void GraphicFade::ApplyConfigs(const GraphicFadeConfig& configs) {
    if (engine::CanvasGroup* g = Group()) g->alpha = configs.Alpha;
}

}  // namespace HjExtension::Animation
