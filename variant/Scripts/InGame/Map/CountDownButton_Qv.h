#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "variant/Scripts/GUI/TextButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButtonPoint_Qv.h"

namespace variant {

// A world button whose owner acts when its ring is full: the owner starts the fill while the player
// stays in its area and stops it when he leaves.
class CountDownButton_Qv : public WorldButtonPoint_Qv<TextButton_Qv> {
public:
    engine::Ref<TextButton_Qv> followerMain;  // the follower last shown

    // Nothing without a follower shown.
    void FillAdsCountDown(std::function<void()> end);
    // The running fill ends without its completion; the ring empties.
    void StopAdsCountDown();

protected:
    void OnSpawnFollower(TextButton_Qv& follower) override;
};

}  // namespace variant
