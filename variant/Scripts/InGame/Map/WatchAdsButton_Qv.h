#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "variant/Scripts/GUI/TextButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// A world button priced in watched videos ("2/3"): a click pays `total` of them through the shared
// wallet at `location`, and OnGetSucess runs once they are paid.
class WatchAdsButton_Qv : public WorldButtonPoint_Qv<TextButton_Qv> {
public:
    int total = 0;
    std::string location;
    std::function<void()> OnGetSucess;
    // Asked before any video plays; none lets every click pay.
    std::function<bool()> CanPay;

    void SetTotal(int value);
    void OnClickUIButton() override;

protected:
    void Start() override;
    void OnSpawnFollower(TextButton_Qv& follower) override;

private:
    void Refresh();
    engine::Subscription onUpdateWatchCount;
};

}  // namespace variant
