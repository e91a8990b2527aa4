/*
 * Builds a two-part alpha sequence on the sprite and tags it with the instance ID, by which Stop
 * finds and kills it. Both entry points go through HasSprite, so a missing renderer turns them
 * into no-ops for the sprite.
 */
#include "foundation/Scripts/Animations/FadingSpriteRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/CanvasUIExtension.h"

namespace HjExtension::Animation {

bool FadingSpriteRenderer::HasSprite() {
    if (mainSR) return true;
    // Warns once per component, however often Play and Stop are called.
    if (!warnedMissing)
        engine::Debug::LogWarning("[FadingSpriteRenderer] " + name() + " has no sprite renderer");
    warnedMissing = true;
    return false;
}

void FadingSpriteRenderer::Play() {
    if (!HasSprite()) return;
    engine::SpriteRenderer& sr = *mainSR;
    CanvasUIExtension::SetAlpha(sr, fade);
    engine::Sequence seq = engine::Tweens::CreateSequence();
    seq.Insert(0.f, engine::Tweens::Fade(sr, fadeFull, timeDo).SetEase(engine::Ease::InOutSine));
    // Starts where the rise ends: with both times at 1, alpha rises until second 1 and falls until
    // second 2.
    seq.Insert(timeDo, engine::Tweens::Fade(sr, fade, timeDo2).SetEase(engine::Ease::InOutSine));
    seq.SetLoops(loop).SetId(GetInstanceID()).SetUpdate(true).SetTarget(sr);
}

void FadingSpriteRenderer::Stop() {
    engine::Tweens::Kill(GetInstanceID());
    if (HasSprite()) CanvasUIExtension::SetAlpha(*mainSR, fadeFull);
}

}  // namespace HjExtension::Animation
