#include "variant/Scripts/InGame/Map/CountDownButton_Qv.h"

#include <utility>

namespace variant {

void CountDownButton_Qv::OnSpawnFollower(TextButton_Qv& follower) {
    WorldButtonPoint_Qv::OnSpawnFollower(follower);
    followerMain = follower;
}

// followerMain outlives its showing in the pool, so the follower shown now is asked, never it.
void CountDownButton_Qv::FillAdsCountDown(std::function<void()> end) {
    if (TextButton_Qv* follower = Shown()) follower->FillAdsCountDown(std::move(end));
}

void CountDownButton_Qv::StopAdsCountDown() {
    if (TextButton_Qv* follower = Shown()) {
        follower->tweener.Kill();
        follower->ResetFill();
    }
}

}  // namespace variant
