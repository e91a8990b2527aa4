#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"

namespace variant {

// Plays one of its sounds, at random, each time the animation raises the event of its name.
class AnimationSoundPlayer_Qv : public engine::Component {
public:
    engine::Ref<foundation::AnimationEventTrigger> trigger;
    std::vector<engine::AudioClipPtr> sounds;
    std::string eventName;

    void PlaySound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    foundation::Observer::Callback callback;
};

}  // namespace variant
