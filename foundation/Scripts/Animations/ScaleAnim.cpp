/*
 * Loops a sequence of two scale tweens, and Stop returns the object to its original size.
 */
#include "foundation/Scripts/Animations/ScaleAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace HjExtension::Animation {

void ScaleAnim::Play() {
    engine::Transform& t = transform();
    t.SetLocalScale(originalScale);
    seq = engine::Tweens::CreateSequence();
    seq.Insert(0.f, engine::Tweens::Scale(t, targetScale, time_).SetEase(engine::Ease::InOutSine));
    // Begins as the first tween ends; at 0.5 seconds each, one cycle lasts 1 second.
    seq.Insert(time_, engine::Tweens::Scale(t, originalScale, time2).SetEase(engine::Ease::InOutSine));
    seq.SetLoops(-1).SetUpdate(true).SetTarget(gameObject());
}

void ScaleAnim::Stop() {
    // Killed first so the sequence cannot overwrite the restored scale.
    seq.Kill();
    transform().SetLocalScale(originalScale);
}

}  // namespace HjExtension::Animation
