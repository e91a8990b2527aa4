#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class WorldButtonBrk_Qv;

// Sells the worker the player carries for its upgrade price.
class SellWorkerButtonBrk_Qv : public engine::Component {
public:
    static constexpr const char* kNoWorkerNotice = "You dont have worker!";

    engine::Ref<WorldButtonBrk_Qv> button;
    engine::Ref<engine::ParticleSystem> sellParticle;

    void ClickSell();

protected:
    void Start() override;
};

}  // namespace game
