/*
 * Chains two scale tweens, the way back being started by the completion of the way up.
 */
#include "foundation/Scripts/Animations/SpringAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace HjExtension::Animation {

void SpringAnimation::OnEnable() {
    if (playOnEnable) Play({});
}

void SpringAnimation::Play(std::function<void()> finish) {
    Stop();
    // With no audio manager the pop plays silently.
    if (auto* audio = Audio::AudioManager::Ins()) audio->PlaySFX(sound);
    engine::Transform& t = transform();
    t.SetLocalScale(startScale);
    animTween = engine::Tweens::Scale(t, scaleUp, timeScaleUp)
                    .SetUpdate(true)
                    .SetEase(engine::Ease::InOutSine)
                    .OnComplete([this, finish = std::move(finish)] {
                        // Overwriting animTween lets a Stop during the second half reach the
                        // scale-down instead of the tween that has already ended.
                        animTween = engine::Tweens::Scale(transform(), originalScale, timeScaleDown)
                                        .SetUpdate(true)
                                        .SetEase(engine::Ease::InOutSine)
                                        .OnComplete([finish] {
                                            // Calling an empty std::function throws, and OnEnable
                                            // passes an empty one.
                                            if (finish) finish();
                                        });
                    });
}

void SpringAnimation::Stop() {
    if (animTween) animTween.Complete();
}

}  // namespace HjExtension::Animation
