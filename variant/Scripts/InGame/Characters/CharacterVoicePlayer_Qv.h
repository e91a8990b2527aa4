#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "foundation/Packages/Extension/Audio/AudioItem.h"
#include "foundation/Scripts/Common/RandomCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace variant {

class Player_Qv;

// Lets the player speak now and then while the game is being played: at random pauses it plays the voice
// of the body the player wears, never over a voice still playing. It owns one sound item for its voices.
class CharacterVoicePlayer_Qv : public foundation::Singleton<CharacterVoicePlayer_Qv> {
public:
    foundation::RandomCooldownTimer timer;  // the pause between two voices; a fresh one is due at once
    engine::Ref<HjExtension::Audio::AudioItem> soundPlayer;

    // The gameplay manager's; none without one.
    Player_Qv* player() const;
    void PlaySound(const engine::AudioClipPtr& sound);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::AudioClipPtr WornVoice() const;
};

}  // namespace variant
