#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/BaseToggler_Qv.h"

namespace game {

// Plays its effect when open (closed with `reverse`) and lets it fade out otherwise.
class ParticleToggler_Qv : public BaseToggler_Qv {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool reverse = false;

    void SetState(bool isOpen) override;
    void Open(Finish finish) override;
    void Close(Finish finish) override;
};

}  // namespace game
