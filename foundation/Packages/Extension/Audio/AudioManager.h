#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRolloffMode.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Prefab.h"
#include "foundation/Packages/Extension/Audio/AudioItem.h"
#include "foundation/Packages/Extension/Audio/AudioMixerGroupType.h"
#include "foundation/Packages/Extension/Audio/SoundPlayer.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace HjExtension::Audio {

// Background music and pooled sound effects, with each mixer group's volume taken from the saved
// settings. The one way the game plays sound.
class AudioManager : public foundation::Singleton<AudioManager> {
public:
    engine::AudioMixerPtr mainMixer;
    engine::Prefab audioItemTemplate;  // carries an AudioSource and an AudioItem
    float defaultBGMusicVolume = 1.f;
    float defaultSfxVolume = 1.f;
    engine::AudioClipPtr buttonClickAudio;
    int playingBGMusicID = 0;
    engine::Ref<AudioItem> bgAudioItem;
    std::deque<engine::Ref<AudioItem>> UnuseAudioItems;
    std::map<int, foundation::SoundPlayer> soundPlayers;

    void PlaySFX(const engine::AudioClipPtr& clip);
    void PlaySFX(const std::vector<engine::AudioClipPtr>& clips);
    void Play3DSFX(const engine::AudioClipPtr& clip, engine::Vector3 position, float maxDistance,
                   engine::AudioRolloffMode mode = engine::AudioRolloffMode::Linear);
    void PlayDelaySFX(const engine::AudioClipPtr& clip, float timeDelay);
    void PlayButtonClickSFX();
    void ChangeBGMusic(const engine::AudioClipPtr& clip, bool overrideClip = false);
    void PauseBGMusic();
    void UnPauseBGMusic();
    void ReplayBGMusic();
    // The caller owns the item (return it with Recyle). Null for a missing clip.
    AudioItem* PlaySound(const engine::AudioClipPtr& clip, AudioMixerGroupType mixerType,
                         bool isLoop = false);
    AudioItem* GetAudioItem(AudioMixerGroupType mixerType);
    void RecycleAudioItem(AudioItem& item);
    void SetMixerVolume(AudioMixerGroupType mixerType, float value);
    void SetMixerVolume(const std::string& key, float value);

protected:
    void Start() override;

private:
    AudioItem* GetAudioItem();
    std::shared_ptr<engine::AudioMixerGroup> GetMixerGroup(AudioMixerGroupType mixerType);
    void ResetMixerVolumn(AudioMixerGroupType type);

    // Dropped with the manager, so a destroyed manager is never called by the settings.
    engine::Subscription onChangeAudioState;
    engine::Subscription onChangeAudioVolumn;
    bool warnedNoMixer = false;
    std::set<std::string> missingGroups;
};

}  // namespace HjExtension::Audio
