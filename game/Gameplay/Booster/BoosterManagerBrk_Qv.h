#pragma once

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

namespace game {

// Runs the boosters of a world and paces the shield offer: each offer not taken lengthens the wait
// before the next one.
class BoosterManagerBrk_Qv : public foundation::Singleton<BoosterManagerBrk_Qv> {
public:
    BoosterBrk_Qv::Ptr shieldBooster;
    float baseShieldDelay = 30.f;
    float increaseShieldDelay = 10.f;
    foundation::FixedCooldownTimer showShieldTimer;
    int rejectShieldCount = 0;
    std::map<std::string, BoosterBrk_Qv::Ptr> usingBooster;

    static inline engine::Event<BoosterBrk_Qv&> OnUpdateBoosterStateWq;
    // The get-booster offer of a booster; its accept action runs when the offer is taken.
    static inline engine::Event<BoosterBrk_Qv&, std::function<void()>> OnShowGetBooster;

    bool IsBoosting(const BoosterBrk_Qv& booster) const { return usingBooster.count(booster.ID) > 0; }
    void ShowShield();
    void RemoveShield();
    void ResetShieldDelay();
};

}  // namespace game
