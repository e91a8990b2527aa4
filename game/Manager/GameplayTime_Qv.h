#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/Scripts/Common/FixedCooldownTimer.h"

namespace game {

// Adds up the play time across runs in "play_time" and logs each engagement mark once per install.
// The additions follow the unscaled clock; they are polled on the game-time timer, so a pause adds its
// length at the first poll after it.
class GameplayTime_Qv : public engine::Component {
public:
    static constexpr const char* kPlayTimeKey = "play_time";

    foundation::FixedCooldownTimer updateTimer{1.f};
    std::vector<int> engagementTimes;  // minute marks
    float lastTime = 0.f;

    // Raised with the new total on every write.
    static inline engine::Event<float> OnUpdatePlayTime;

    static float PlayTime();
    void SetPlayTime(float seconds);
    static float time();

protected:
    void Start() override;
    void Update() override;

private:
    void CheckEngagement(float total);
};

}  // namespace game
