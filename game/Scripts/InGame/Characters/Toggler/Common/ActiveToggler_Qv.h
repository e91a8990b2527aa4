#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Shows or hides its own object: shown in the state that equals `activeOnOpen`.
class ActiveToggler_Qv : public BaseToggler_Qv {
public:
    bool activeOnOpen = true;
    engine::Ref<engine::ParticleSystem> openEffect;

    void SetState(bool isOpen) override { gameObject().SetActive(isOpen == activeOnOpen); }
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game
