#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace HjExtension::Audio {

// One pooled voice: a scene object with one audio source. All its timing runs on the real clock.
class AudioItem : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;
    std::function<void()> finished;
    engine::Coroutine ieSmooth;

    // Looked up on this object the first time it is needed; null (logged once) when it has none.
    engine::AudioSource* Source();
    bool IsPlaying();

    void PlaySoundOnce(const engine::AudioClipPtr& audioClip);
    void PlaySoundLoop(const engine::AudioClipPtr& audioClip);
    void Play();
    void StopSound();
    void PauseImmedietely();
    void UnpauseImmedietely();
    void PauseSmoothy(float speed = 10.f);
    void UnpauseSmoothy(float speed = 10.f);
    void OnCompleted(std::function<void()> callback) { finished = std::move(callback); }
    void Recyle();
    void SetMixer(std::shared_ptr<engine::AudioMixerGroup> mixerGroup);
    void Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance);
    void SetNormalSound();

private:
    void SmoothVolumn(float value, float speed = 10.f, std::function<void()> finish = {});
    void StopIESmooth();
    engine::Routine IEPlayOnce(float wait);
    engine::Routine IESmoothVolumn(float value, float speed, std::function<void()> finish);
    bool warnedNoSource = false;
};

}  // namespace HjExtension::Audio
