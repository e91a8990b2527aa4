#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip (and any number of one-shots) on the real clock: a clip ends once its length has
// passed in unscaled time, so sounds run on through a pause (time scale 0). No device: playback is state.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float volume = 1.f;
    float spatialBlend = 0.f;  // 0 = flat, 1 = fully positioned
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.f;
    float maxDistance = 500.f;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    float pitch() const { return pitchValue; }
    void SetPitch(float value);

    // From the start of the clip (or from `time` when set just before). Logs a warning and does nothing
    // on an inactive object or a disabled source; nothing for a missing clip.
    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
    void Stop();   // the clip and every one-shot
    void Pause();  // the clip only; one-shots go on
    void UnPause();

    // True while the clip plays (not paused) or a one-shot still sounds.
    bool isPlaying() const;
    bool isPaused() const { return paused; }
    // Playback position of the clip in seconds (0..length), wrapped for a looping clip.
    float time() const;
    void SetTime(float seconds);
    int ActiveOneShots() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Position in clip seconds, unwrapped, at the real-clock instant `now`.
    double Position(double now) const;

    struct OneShot {
        AudioClipPtr clip;
        double endsAt = 0.0;
    };
    float pitchValue = 1.f;
    bool playing = false;  // started and not stopped; may be paused or have ended
    bool paused = false;
    double anchorTime = 0.0;      // real clock at the last (re)start
    double anchorPosition = 0.0;  // clip position at anchorTime
    double pendingStart = 0.0;    // set by SetTime while stopped, used by the next Play
    std::vector<OneShot> oneShots;
};

}  // namespace engine
