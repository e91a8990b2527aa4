#include "variant/Scripts/InGame/Characters/CharacterVoicePlayer_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "variant/Scripts/InGame/Characters/CharacterGraphic_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

using HjExtension::Audio::AudioManager;

Player_Qv* CharacterVoicePlayer_Qv::player() const {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}

void CharacterVoicePlayer_Qv::PlaySound(const engine::AudioClipPtr& sound) {
    if (soundPlayer) soundPlayer->PlaySoundOnce(sound);
}

void CharacterVoicePlayer_Qv::Start() {
    AudioManager* audio = AudioManager::Ins();
    if (audio) soundPlayer = audio->GetAudioItem(HjExtension::Audio::AudioMixerGroupType::SFX);
    if (!soundPlayer)
        engine::Debug::LogWarningFormat("[CharacterVoicePlayer] '{}': no sound item; the player stays silent",
                                        name());
}

void CharacterVoicePlayer_Qv::Update() {
    if (!soundPlayer || soundPlayer->IsPlaying()) return;
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    if (!gameplay || !gameplay->IsPlaying) return;
    // Asked last: a due timer re-arms itself, and a pause must start only when a voice does.
    if (!timer.Call()) return;
    soundPlayer->PlaySoundOnce(WornVoice());
}

// The rig under the player, as the body changes with each skin.
engine::AudioClipPtr CharacterVoicePlayer_Qv::WornVoice() const {
    const Player_Qv* p = player();
    const auto* graphic = p ? p->GetComponentInChildren<CharacterGraphic_Qv>() : nullptr;
    return graphic && graphic->Model ? graphic->Model->VoiceSound : nullptr;
}

void CharacterVoicePlayer_Qv::OnDestroy() {
    Singleton::OnDestroy();
    // The item lives under the sound manager, which outlives this scene's objects.
    if (soundPlayer) soundPlayer->Recyle();
}

}  // namespace variant
