#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Swaps two object groups: `onGroup` shows when open, `offGroup` when closed. Open and Close wait
// `timeDelay` seconds of real time first; a later call does not cancel an earlier one, both run in order.
class OnOffGroupToggler : public BaseToggler_Qv {
public:
    engine::Ref<engine::GameObject> onGroup;
    engine::Ref<engine::GameObject> offGroup;
    float timeDelay = 0.f;
    engine::Ref<engine::ParticleSystem> openEffect;
    engine::AudioClipPtr openSound;

    void SetState(bool isOpen) override;
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game
