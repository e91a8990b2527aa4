#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace variant {

// One named event of the time-event manager. Times are seconds of scaled game time.
struct GameEvent {
    std::string Id;
    float Interval = 0.f;
    bool Loop = false;
    bool AutoStart = false;
    std::function<void()> Action;
    // When the current run began; an interval change or a skip moves it into the past to keep progress.
    float StartTime = 0.f;
    float Remaining = 0.f;  // nothing reads it
    engine::Tween Tween;    // the pending firing; empty while stopped
    // The frame the action last ran in, so an event of no interval runs once a frame at most.
    int firedFrame = -1;
};

}  // namespace variant
