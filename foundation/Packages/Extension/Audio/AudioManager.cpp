/*
 * Lends out pooled audio items, routes each to a mixer group and keeps the mixer's volumes in step
 * with the settings. A sound takes an idle item or a new one, gets its group, then plays. Effects
 * come back to the pool through their `finished` callback, while the music item is kept and reused
 * from track to track. Items obtained from PlaySound stay out until their caller recycles them.
 */
#include "foundation/Packages/Extension/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Packages/Extension/Audio/AudioUltilities.h"
#include "foundation/Packages/Extension/Audio/HjAudioSettings.h"

namespace HjExtension::Audio {

void AudioManager::Start() {
    // Both events lead to the same handler, since it reads the group's volume afresh from the
    // settings.
    onChangeAudioState =
        HjAudioSettings::OnChangeAudioState.Subscribe([this](AudioMixerGroupType t) { ResetMixerVolumn(t); });
    onChangeAudioVolumn = HjAudioSettings::OnChangeAudioVolumn.Subscribe(
        [this](AudioMixerGroupType t) { ResetMixerVolumn(t); });
    HjAudioSettings::SetDefault(AudioMixerGroupType::BgMusic, defaultBGMusicVolume);
    HjAudioSettings::SetDefault(AudioMixerGroupType::SFX, defaultSfxVolume);
    // The mixer gets all three volumes here whether or not setting a default raises an event.
    ResetMixerVolumn(AudioMixerGroupType::Master);
    ResetMixerVolumn(AudioMixerGroupType::BgMusic);
    ResetMixerVolumn(AudioMixerGroupType::SFX);
}

void AudioManager::PlaySFX(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    AudioItem* item = PlaySound(clip, AudioMixerGroupType::SFX, false);
    if (!item) return;
    // The callback runs after the clip's wait, when the item may already be destroyed, so it holds
    // a Ref it can test and not the bare pointer. Setting it also replaces any callback left from
    // the item's earlier use.
    const engine::Ref<AudioItem> handle(item);
    item->finished = [handle] {
        if (handle) handle->Recyle();
    };
}

void AudioManager::PlaySFX(const std::vector<engine::AudioClipPtr>& clips) {
    for (const auto& clip : clips) PlaySFX(clip);
}

void AudioManager::Play3DSFX(const engine::AudioClipPtr& clip, engine::Vector3 position, float maxDistance,
                             engine::AudioRolloffMode mode) {
    if (!clip) return;
    AudioItem* item = GetAudioItem(AudioMixerGroupType::SFX);
    if (!item) return;
    // Position and 3D settings go on before playback, so the sound is placed from its first
    // moment.
    item->transform().SetPosition(position);
    item->Set3DSound(mode, 0.f, maxDistance);
    item->PlaySoundOnce(clip);
    const engine::Ref<AudioItem> handle(item);
    item->finished = [handle] {
        if (!handle) return;
        // Flat and 3D sounds share the pool and PlaySFX does not touch the blend, so it is reset
        // before the item goes back.
        handle->SetNormalSound();
        handle->Recyle();
    };
}

void AudioManager::PlayDelaySFX(const engine::AudioClipPtr& clip, float timeDelay) {
    if (!clip) return;
    // One player per clip, keyed by instance ID, made at the first request and kept for later
    // ones.
    auto it = soundPlayers.find(clip->GetInstanceID());
    if (it == soundPlayers.end())
        it = soundPlayers.emplace(clip->GetInstanceID(), foundation::SoundPlayer(0.1f)).first;
    it->second.PlaySound(clip).SetTimeDelay(timeDelay);
}

void AudioManager::PlayButtonClickSFX() { PlaySFX(buttonClickAudio); }

void AudioManager::ChangeBGMusic(const engine::AudioClipPtr& clip, bool overrideClip) {
    if (!clip) return;
    // Asking for the current track again leaves it playing from where it is, unless `overrideClip`
    // is set.
    if (clip->GetInstanceID() == playingBGMusicID && !overrideClip) return;
    playingBGMusicID = clip->GetInstanceID();
    if (bgAudioItem) {
        bgAudioItem->PlaySoundLoop(clip);
    } else {
        bgAudioItem = PlaySound(clip, AudioMixerGroupType::BgMusic, true);
    }
}

void AudioManager::PauseBGMusic() {
    if (bgAudioItem) bgAudioItem->PauseImmedietely();
}

void AudioManager::UnPauseBGMusic() {
    if (bgAudioItem) bgAudioItem->UnpauseImmedietely();
}

void AudioManager::ReplayBGMusic() {
    if (!bgAudioItem) return;
    // Play only rewinds and starts; this ends a running fade and brings the volume back to 1.
    bgAudioItem->UnpauseImmedietely();
    bgAudioItem->Play();
}

AudioItem* AudioManager::PlaySound(const engine::AudioClipPtr& clip, AudioMixerGroupType mixerType,
                                   bool isLoop) {
    if (!clip) return nullptr;
    AudioItem* item = GetAudioItem(mixerType);
    if (!item) return nullptr;
    if (isLoop) {
        item->PlaySoundLoop(clip);
    } else {
        item->PlaySoundOnce(clip);
    }
    return item;
}

AudioItem* AudioManager::GetAudioItem(AudioMixerGroupType mixerType) {
    AudioItem* item = GetAudioItem();
    // Set on every loan, because the item may last have served another group.
    if (item) item->SetMixer(GetMixerGroup(mixerType));
    return item;
}

// Takes the longest idle item first. If the two at the front were destroyed, both are dropped and
// the third is returned. The pool has no upper limit: when it runs dry, a new item is made under
// the manager.
AudioItem* AudioManager::GetAudioItem() {
    while (!UnuseAudioItems.empty()) {
        engine::Ref<AudioItem> idle = UnuseAudioItems.front();
        UnuseAudioItems.pop_front();
        if (idle) return idle.get();  // one destroyed by its user is simply forgotten
    }
    AudioItem* created = engine::Instantiate<AudioItem>(audioItemTemplate, &transform());
    if (!created) engine::Debug::LogError("[Audio] the audio item template makes no AudioItem");
    return created;
}

std::shared_ptr<engine::AudioMixerGroup> AudioManager::GetMixerGroup(AudioMixerGroupType mixerType) {
    const std::string groupName = AudioUltilities::GetMixerGroupName(mixerType);
    if (mainMixer) {
        auto groups = mainMixer->FindMatchingGroups(groupName);
        if (!groups.empty()) return groups.front();
    }
    // Without the group the sound still plays, on no group.
    if (missingGroups.insert(groupName).second) {
        engine::Debug::LogErrorFormat("[Audio] the mixer has no group '{}'", groupName);
    }
    return nullptr;
}

// Return an item once per loan, since nothing here looks for it in the queue already. Unpausing
// stops any fade and restores full volume, so the next user does not inherit a silent or paused
// source. Reparenting brings back an item its user had moved elsewhere.
void AudioManager::RecycleAudioItem(AudioItem& item) {
    UnuseAudioItems.emplace_back(item);
    item.UnpauseImmedietely();
    item.transform().SetParent(&transform());
    item.gameObject().SetActive(false);
}

// Changes the mixer only, not the settings, so the next settings event for this group overwrites
// it.
void AudioManager::SetMixerVolume(AudioMixerGroupType mixerType, float value) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(mixerType), value);
}

void AudioManager::SetMixerVolume(const std::string& key, float value) {
    if (!mainMixer) {
        if (!warnedNoMixer) engine::Debug::LogError("[Audio] the audio manager has no mixer");
        warnedNoMixer = true;
        return;
    }
    // `value` is on the scale of the settings' volumes; the conversion happens here, so callers
    // must not convert it first.
    mainMixer->SetFloat(key, AudioUltilities::GetDbValue(value));
}

void AudioManager::ResetMixerVolumn(AudioMixerGroupType type) {
    SetMixerVolume(AudioUltilities::GetVolumnParamName(type), HjAudioSettings::GetVolumn(type));
}

}  // namespace HjExtension::Audio
