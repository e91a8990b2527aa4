#pragma once

namespace engine {

// The frame clock, advanced by the runtime. Scaled time stops at time scale 0; unscaled time does not.
// Inside a fixed step, deltaTime() is the fixed delta.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static float timeSinceLevelLoad();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static double fixedTimeAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
    static bool inFixedTimeStep();

private:
    friend class Runtime;
    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double levelLoadTime = 0.0;
        double realtime = 0.0;  // every frame's full length, unclamped
        float deltaTime = 0.f;
        float unscaledDeltaTime = 0.f;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.f;
        float maximumDeltaTime = 1.f / 3.f;
        int frameCount = 0;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
