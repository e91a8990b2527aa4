#pragma once

#include "engine/audio/AudioClip.h"

namespace foundation {

// Keeps one clip from playing more often than once per `delayTime` seconds of real time.
class SoundPlayer {
public:
    float lastTimePlaySound = 0.f;
    float delayTime = 0.f;

    explicit SoundPlayer(float delayTime) : delayTime(delayTime) {}
    SoundPlayer& SetTimeDelay(float value) {
        delayTime = value;
        return *this;
    }
    // Plays through the audio manager when the interval since the last play has passed.
    SoundPlayer& PlaySound(const engine::AudioClipPtr& source);
};

}  // namespace foundation
