#pragma once

#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "foundation/Scripts/Animations/SingleAnimation.h"

namespace HjExtension::Animation {

// A pop of the scale: up to `scaleUp`, back to `originalScale`, on the real clock, with a sound.
class SpringAnimation : public SingleAnimation {
public:
    bool playOnEnable = false;
    float timeScaleUp = 0.1f;
    float timeScaleDown = 0.2f;
    engine::Vector3 startScale{1.f, 1.f, 1.f};
    engine::Vector3 scaleUp{1.2f, 1.2f, 1.2f};
    engine::Vector3 originalScale{1.f, 1.f, 1.f};
    engine::AudioClipPtr sound;
    engine::Tween animTween;

    void Play(std::function<void()> finish = {}) override;
    // Completes the running tween at once, so an interrupted pop still runs its scale-down and finish.
    void Stop() override;

protected:
    void OnEnable() override;
};

}  // namespace HjExtension::Animation
