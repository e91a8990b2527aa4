// The autoplay's own share of a frame: the live game played by its autoplay in the lava world, each
// frame timed apart from the autoplay's pass after it. The share is what the autoplay adds to a run's
// wall time; its look-ups are asked once a frame, so it stays small however full the world is.
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "app/AutoPlay/AutoPlayer.h"
#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kWarmUpFrames = 60 * 60;  // the menu, the world's load and a minute of play

void BM_AutoPlayFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    const bench::ScratchFolder scratch("bench_autoplay");
    engine::ServiceSettings services;
    services.saveDir = scratch.path();
    services.ads.sdkKey = "test-ads";
    engine::ServiceSettings::Install(std::move(services));
    engine::PlayerPrefs::Open(scratch.path() / "prefs.db");
    engine::Random::InitState(1);
    {
        engine::Runtime runtime;
        auto& input = runtime.Service<engine::InputService>();
        content::RegisterAll();
        app::AutoPlayer autoPlayer(input, app::live::Behaviours());
        runtime.Boot(content::kBootScene);
        for (int i = 0; i < kWarmUpFrames; ++i) {
            runtime.Step(kFrame);
            autoPlayer.AfterFrame();
        }
        if (!game::GameplayManagerBrk_Qv::Initialized()) state.SkipWithError("the game did not reach play");
        Clock::duration frames{};
        Clock::duration autoplay{};
        for (auto _ : state) {
            const auto start = Clock::now();
            runtime.Step(kFrame);
            const auto stepped = Clock::now();
            autoPlayer.AfterFrame();
            const auto played = Clock::now();
            frames += stepped - start;
            autoplay += played - stepped;
        }
        const double n = static_cast<double>(state.iterations());
        const auto us = [n](Clock::duration d) {
            return std::chrono::duration<double, std::micro>(d).count() / n;
        };
        state.counters["frame_us"] = us(frames);
        state.counters["autoplay_us"] = us(autoplay);
        state.counters["autoplay_share"] = us(autoplay) / (us(frames) + us(autoplay));
        state.counters["objects"] = static_cast<double>(runtime.ObjectCount());
    }
    engine::PlayerPrefs::Close();
    engine::Debug::SetSink({});
}
// A minute of play, the same minute each run.
BENCHMARK(BM_AutoPlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);

}  // namespace

BENCHMARK_MAIN();
