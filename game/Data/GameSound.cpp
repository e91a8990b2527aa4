/*
 * Plays one clip or a list of clips through the audio manager, which is looked up at each call, so
 * none has to exist beforehand.
 */
#include "game/Data/GameSound.h"

#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace game {

void GameSound::Play(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clip);
}

void GameSound::Play(const std::vector<engine::AudioClipPtr>& clips) {
    if (clips.empty()) return;
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clips);
}

}  // namespace game
