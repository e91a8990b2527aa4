#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"
#include "game/Gameplay/Booster/BoosterBrk_Qv.h"

namespace game {

// Runs the timed boosters of a world and paces the two unprompted offers (shield, lava freeze): each
// offer not taken lengthens the wait before the next one; taking one brings the wait back.
class BoosterManagerBrk_Qv : public foundation::Singleton<BoosterManagerBrk_Qv> {
public:
    using Action = std::function<void()>;

    BoosterBrk_Qv::Ptr shieldBooster;
    BoosterBrk_Qv::Ptr stopLavaBooster;
    float baseShieldDelay = 30.f;
    float increaseShieldDelay = 10.f;
    foundation::FixedCooldownTimer showShieldTimer;
    int rejectShieldCount = 0;
    float baseStopLavaDelay = 30.f;
    float increaseStopLavaDelay = 10.f;
    foundation::FixedCooldownTimer showStopLavaTimer;
    int rejectStopLavaCount = 0;
    std::map<std::string, BoosterBrk_Qv::Ptr> usingBooster;

    // True right after a timed use switched the effect on; false right before it switches it off.
    static inline engine::Event<BoosterBrk_Qv&, bool> OnUpdateBoosterState;
    // A timed use starts, with its duration in seconds, before the effect goes on.
    static inline engine::Event<BoosterBrk_Qv&, float> OnUseBooster;
    // The keeper's hit ended the shield.
    static inline engine::Event<BoosterBrk_Qv&> OnUpdateBoosterStateWq;

    // One timed use; the caller has paid for it (stock or video).
    void UseBooster(const BoosterBrk_Qv::Ptr& booster, const std::string& placement);
    void ShowShield();
    void ShowStopLava();
    void RemoveShield();
    void ShowGetBooster(const BoosterBrk_Qv::Ptr& booster, Action success, Action finish);
    void ShowGetBoosterWq(const BoosterBrk_Qv::Ptr& booster, Action success, Action finish);
    void ShowAds(const std::string& id, const std::string& name, const std::string& desc, int adsPrice,
                 const engine::Sprite& avatar, Action success, Action finish);
    void ResetShieldDelay();
    void ResetStopLavaDelay();
    bool IsBoosting(const BoosterBrk_Qv& booster) const { return usingBooster.count(booster.ID) > 0; }
    // Ends every running effect at once, without end events.
    void ClearBooster();

protected:
    // A manager that goes with its world takes its effects off the player, who stays.
    void OnDestroy() override;

private:
    engine::Routine IEUseBooster(BoosterBrk_Qv::Ptr booster, float duration);
};

}  // namespace game
