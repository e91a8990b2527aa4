#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "variant/Scripts/InGame/Map/CountDownButton_Qv.h"

namespace variant {

// A fill button priced in watched videos, showing the shared count against its price ("2/3"). Its
// owners start and stop the fill and pay the videos themselves when it is full.
class TriggerAdsButton_Qv : public CountDownButton_Qv {
public:
    int total = 0;
    std::string location;  // the rewarded placement
    std::function<void()> OnGetSucess;

    void SetTotal(int value);
    // "<watched>/<total>" of the shared watched-videos count.
    static std::string AdsContent(int total);

protected:
    void Start() override;
    void OnSpawnFollower(TextButton_Qv& follower) override;

private:
    void Refresh();
    engine::Subscription onUpdateWatchCount;
};

}  // namespace variant
