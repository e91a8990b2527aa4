#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"

namespace game {

// Bars a place until one rewarded video is watched; a player who refuses is sent back out.
class SlotUnlockButton_Qv : public engine::Component {
public:
    engine::Ref<WorldButtonBrk_Qv> button;
    engine::Ref<engine::ParticleSystem> unlockParticle;
    engine::Ref<engine::Transform> unPos;
    int ID = 0;

    std::string Key() const { return "unlock_vip_" + std::to_string(ID); }
    std::string Placement() const { return "get_unlock" + std::to_string(ID); }
    bool UnlockVip() const;
    void SetUnlockVip(bool value);
    void ClickUnlock();

protected:
    void Start() override;

private:
    void OnVideo(bool rewarded);
};

}  // namespace game
