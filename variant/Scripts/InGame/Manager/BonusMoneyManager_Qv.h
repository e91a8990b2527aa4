#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"

namespace variant {

class WorkerData_Qv;

// When the variant offers its get-money popup: only when an interstitial could show at once, never
// shortly after a purchase, and on the remote period, or for advanced players as often as the ad pacing
// allows; the rate prompt may come first. It also sends the analytics event of every bought worker.
class BonusMoneyManager_Qv : public engine::Component {
public:
    foundation::FixedCooldownTimer timer;            // the popup period, from the remote value
    foundation::FixedCooldownTimer delayTimer{1.f};  // how often the conditions are looked at
    float delayAfterBuy = 10.f;                      // quiet seconds after a purchase
    bool isShowingPopup = false;
    float lastBuyTime = 0.f;

    void OnBought(WorkerData_Qv& worker, int count);
    void OnFetchComplete();
    bool CanShowInter() const;
    bool CanShowPopup();
    void Rate(std::function<void()> finish);
    void OpenGetMoney();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine IEWaitInitialized();
    // Back to idle, the next period counting from now.
    void EndOffer();
    static int HighestBoughtIndex();

    engine::Subscription onFetchComplete;
    engine::Subscription onBought;
};

}  // namespace variant
