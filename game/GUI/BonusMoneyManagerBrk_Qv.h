#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"
#include "foundation/Scripts/Common/Singleton.h"

namespace game {

// Decides when the get-money popup opens: only while an interstitial could be shown and the player is
// not stealing, and either at every chance for a player who has had enough sessions (or speed) or
// else once per `timer` period.
class BonusMoneyManagerBrk_Qv : public foundation::Singleton<BonusMoneyManagerBrk_Qv> {
public:
    foundation::FixedCooldownTimer timer{60.f};
    foundation::FixedCooldownTimer delayTimer{1.f};
    bool isShowingPopup = false;
    bool sessionAfter = false;

    bool CanShowPopup();
    bool CanShowInter() const;
    bool SpamAds() const;
    void OnFetchComplete();
    void OnResetTimeShowFull();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitFetch();
    void ShowPopup();

    engine::Subscription onResetTimeShowFull;
};

}  // namespace game
