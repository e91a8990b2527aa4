#pragma once

namespace engine {

// What the game asks of the application's host: frame rate, screen sleep and touch input. There is no
// device here, so each request is kept for the program and tests to read.
class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    // -1: the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    // Seconds until the screen dims, or kNeverSleep / kSystemSleepSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
    // Mouse and pen act as touches.
    static bool touchSimulation();
    static void SetTouchSimulation(bool value);
    // The touch API with per-finger tracking.
    static bool enhancedTouch();
    static void SetEnhancedTouch(bool value);

    static void Reset();
};

}  // namespace engine
