/*
 * Start hands the trigger a callback that plays a random sound, and OnDestroy takes it back.
 */
#include "variant/Scripts/InGame/Characters/AnimationSoundPlayer_Qv.h"

#include "engine/core/Random.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"

namespace variant {

void AnimationSoundPlayer_Qv::Start() {
    if (!trigger) return;
    callback = foundation::Observer::MakeCallback([this] { PlaySound(); });
    trigger->RegisterEvent(eventName, callback);
}

void AnimationSoundPlayer_Qv::OnDestroy() {
    // The callback captures this object, so it must not stay registered after it. It is unset if
    // Start never ran or found no trigger.
    if (trigger && callback) trigger->UnregisterEvent(eventName, callback);
}

void AnimationSoundPlayer_Qv::PlaySound() {
    if (sounds.empty()) return;
    const auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())));
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(sounds[index]);
}

}  // namespace variant
