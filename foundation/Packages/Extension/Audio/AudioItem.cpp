/*
 * Plays clips on one audio source and changes its volume at once or over several frames. Playback
 * and volume calls fetch the source through Source() and leave the sound alone when there is none.
 * Fades share one coroutine handle, so a new fade replaces the last, while the waits of one-shots
 * run separately and end by calling `finished`.
 */
#include "foundation/Packages/Extension/Audio/AudioItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace HjExtension::Audio {

// While the source is missing, every call looks for it again; the flag only keeps the error from
// repeating.
engine::AudioSource* AudioItem::Source() {
    if (!source) source = GetComponent<engine::AudioSource>();
    if (!source && !warnedNoSource) {
        warnedNoSource = true;
        engine::Debug::LogErrorFormat("[Audio] '{}' has no audio source", name());
    }
    return source.get();
}

bool AudioItem::IsPlaying() {
    engine::AudioSource* s = Source();
    return s && s->isPlaying();
}

void AudioItem::PlaySoundOnce(const engine::AudioClipPtr& audioClip) {
    if (!audioClip) return;
    gameObject().SetActive(true);
    engine::AudioSource* s = Source();
    if (!s) return;
    s->volume = 1.f;
    s->loop = false;
    s->clip = audioClip;
    s->SetTime(0.f);
    s->Play();
    // Each one-shot keeps its own wait; a later one does not cut an earlier one short.
    StartCoroutine(IEPlayOnce(audioClip->length() + 0.1f));
}

// Runs on real time from the start of the clip, so pausing the source does not lengthen it: a 2 s
// clip is done after 2.1 s. The callback is moved out before it is called, so it runs once and may
// itself set a new one.
engine::Routine AudioItem::IEPlayOnce(float wait) {
    co_await engine::WaitSecondsRealtime(wait);
    if (auto callback = std::exchange(finished, {})) callback();
}

// Starts no wait, so a loop does not lead to `finished` being called.
void AudioItem::PlaySoundLoop(const engine::AudioClipPtr& audioClip) {
    gameObject().SetActive(true);
    engine::AudioSource* s = Source();
    if (!s) return;
    s->clip = audioClip;
    s->loop = true;
    s->volume = 1.f;
    s->Play();
}

void AudioItem::Play() {
    gameObject().SetActive(true);
    if (engine::AudioSource* s = Source()) {
        s->SetTime(0.f);
        s->Play();
    }
}

void AudioItem::StopSound() {
    if (engine::AudioSource* s = Source()) s->Stop();
}

void AudioItem::PauseImmedietely() {
    // A fade left running would move the volume away from the value set next.
    StopIESmooth();
    if (engine::AudioSource* s = Source()) {
        s->volume = 0.f;
        s->Pause();
    }
}

void AudioItem::UnpauseImmedietely() {
    StopIESmooth();
    if (engine::AudioSource* s = Source()) {
        s->volume = 1.f;
        s->UnPause();
    }
}

// The source keeps playing during the fade and is paused only once the volume is within 0.01 of
// zero.
void AudioItem::PauseSmoothy(float speed) {
    SmoothVolumn(0.f, speed, [this] {
        if (engine::AudioSource* s = Source()) s->Pause();
    });
}

void AudioItem::UnpauseSmoothy(float speed) {
    SmoothVolumn(1.f, speed, [this] {
        if (engine::AudioSource* s = Source()) s->UnPause();
    });
}

// The manager does the resetting and pooling; without one the item stays as it is.
void AudioItem::Recyle() {
    if (AudioManager* manager = AudioManager::Ins()) {
        manager->RecycleAudioItem(*this);
    } else {
        engine::Debug::LogWarningFormat("[Audio] no audio manager to take back '{}'", name());
    }
}

void AudioItem::SetMixer(std::shared_ptr<engine::AudioMixerGroup> mixerGroup) {
    if (engine::AudioSource* s = Source()) s->outputAudioMixerGroup = std::move(mixerGroup);
}

// The spatial blend stays on the source until SetNormalSound, even when another clip is played.
void AudioItem::Set3DSound(engine::AudioRolloffMode mode, float minDistance, float maxDistance) {
    if (engine::AudioSource* s = Source()) {
        s->spatialBlend = 1.f;
        s->rolloffMode = mode;
        s->minDistance = minDistance;
        s->maxDistance = maxDistance;
    }
}

void AudioItem::SetNormalSound() {
    if (engine::AudioSource* s = Source()) s->spatialBlend = 0.f;
}

void AudioItem::SmoothVolumn(float value, float speed, std::function<void()> finish) {
    StopIESmooth();
    ieSmooth = StartCoroutine(IESmoothVolumn(value, speed, std::move(finish)));
}

void AudioItem::StopIESmooth() {
    if (ieSmooth) StopCoroutine(ieSmooth);
    ieSmooth = {};
}

// Each frame covers a share of the distance left. From 1 to 0 at speed 10 with 0.02 s frames the
// share is 0.2, giving 0.8, 0.64 and so on, within 0.01 after 21 steps. The clamp stops a long
// frame from overshooting: 0.5 s would give a share of 5, cut to 1. The volume is not snapped to
// the target at the end.
engine::Routine AudioItem::IESmoothVolumn(float value, float speed, std::function<void()> finish) {
    for (;;) {
        engine::AudioSource* s = Source();
        // The source is fetched anew each frame because it may be destroyed between them; the fade
        // then ends without calling `finish`.
        if (!s) co_return;
        if (std::fabs(s->volume - value) <= 0.01f) {
            if (finish) finish();
            co_return;
        }
        s->volume += (value - s->volume) * std::clamp(speed * engine::Time::unscaledDeltaTime(), 0.f, 1.f);
        co_await engine::NextFrame();
    }
}

}  // namespace HjExtension::Audio
