// One frame of the live game in the lava world while its spawner keeps 40 workers on the field: the
// nearest-worker marker over every worker each frame, despawn clocks, respawns from the pool and the rare
// and lucky rolls, with the player standing still.
#include <benchmark/benchmark.h>

#include "LiveGame.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

namespace {

void BM_SpawnerFrameWith40Workers(benchmark::State& state) {
    bench::LiveGame live("bench_spawner");
    live.PlayLava();
    auto initialized = [] {
        const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
        return generator && generator->isInitialized;
    };
    live.StepUntil(initialized, 30.f);
    // Topped up by the timer; the bots buy some of the field meanwhile.
    live.Step(60 * 5);
    const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator || generator->workers.size() < 20) state.SkipWithError("the field did not fill");
    double onField = 0.0;
    for (auto _ : state) {
        live.Step();
        onField += static_cast<double>(game::WorkerGeneratorBrk_Qv::Ins()->workers.size());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["workers"] = onField / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnerFrameWith40Workers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
