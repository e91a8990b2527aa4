/*
 * Passes a clip on to the audio manager unless the last accepted call is too recent.
 */
#include "foundation/Packages/Extension/Audio/SoundPlayer.h"

#include "engine/core/Time.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace foundation {

SoundPlayer& SoundPlayer::PlaySound(const engine::AudioClipPtr& source) {
    const float now = engine::Time::unscaledTime();
    // Strictly later: with a delay of 0.5 and a play at 10, a call at 10.5 is dropped and one at
    // 10.6 plays.
    if (now > lastTimePlaySound + delayTime) {
        lastTimePlaySound = now;
        if (auto* manager = HjExtension::Audio::AudioManager::Ins()) manager->PlaySFX(source);
    }
    return *this;
}

}  // namespace foundation
