// One frame of a full lava world as the game runs it: the player walking, the nine rival bots at their
// work, the keeper, the field's workers and the ten houses of twelve slots, with the managers and the
// play screen. The counters say what the frame held, so a thin world cannot pass for a full one. The
// same world again with extra workers spread over the field gives what each one adds to a frame; the
// table after the runs sets the two side by side.
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "LiveGame.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace {

constexpr long kExtraWorkers = 100;

// Workers spawned the generator's own way, each on a cell of a grid over the field, staying there for
// the whole run.
void SpreadExtraWorkers(int count) {
    auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
    if (!generator || count <= 0) return;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const engine::Vector3 centre = generator->transform().position();
    for (int i = 0; i < count; ++i) {
        game::WorkerBrk_Qv* worker = generator->SpawnWorker(1e6f);
        if (!worker) return;
        const float u = (static_cast<float>(i % columns) + 0.5f) / static_cast<float>(columns);
        const float v = (static_cast<float>(i / columns) + 0.5f) / static_cast<float>(columns);
        worker->transform().SetPosition(centre + engine::Vector3((2.f * u - 1.f) * generator->rangeX, 0.f,
                                                                 (2.f * v - 1.f) * generator->rangeZ));
    }
}

void BM_LavaWorldFrame(benchmark::State& state) {
    bench::LiveGame live("bench_lava_world");
    live.PlayLava();
    // The bot houses fill one a frame; then the field fills and the bots go about their work.
    live.StepUntil(game::GameplayManagerBrk_Qv::Initialized, 30.f);
    live.Step(60 * 20);
    if (!game::PlayerBrk_Qv::Ins() || live.MenuShowing()) state.SkipWithError("the game did not reach play");
    SpreadExtraWorkers(static_cast<int>(state.range(0)));
    live.Step();
    for (auto _ : state) live.WalkFrame();
    state.SetItemsProcessed(state.iterations());
    size_t slots = 0;
    for (const auto* house : engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>())
        slots += house->slots.size();
    state.counters["bots"] = static_cast<double>(engine::FindObjectsOfType<game::PlayerBotBrk_Qv>().size());
    state.counters["keepers"] =
        static_cast<double>(engine::FindObjectsOfType<game::WorkerKeeperBrk_Qv>().size());
    state.counters["workers"] = static_cast<double>(engine::FindObjectsOfType<game::WorkerBrk_Qv>().size());
    state.counters["houses"] =
        static_cast<double>(engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>().size());
    state.counters["slots"] = static_cast<double>(slots);
    // Game seconds one wall second of these frames plays at --fixed-dt 1/60.
    state.counters["game_s_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * bench::LiveGame::kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LavaWorldFrame)
    ->ArgName("extra_workers")
    ->Arg(0)
    ->Arg(kExtraWorkers)
    ->Unit(benchmark::kMicrosecond);

// Prints the usual lines, keeping each run's CPU time by its extra workers for the table.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            const auto workers = run.counters.find("workers");
            const auto slash = run.benchmark_name().rfind(':');
            if (workers == run.counters.end() || slash == std::string::npos) continue;
            const long extra = std::stol(run.benchmark_name().substr(slash + 1));
            const double us = run.GetAdjustedCPUTime();  // the benchmark's unit
            auto& [best, count] = frames[extra];
            if (best <= 0 || us < best) best = us;
            count = workers->second.value;
        }
    }

    void PrintTable() const {
        const auto base = frames.find(0), more = frames.find(kExtraWorkers);
        if (base == frames.end() || more == frames.end()) return;
        const double added = more->second.second - base->second.second;
        std::printf("\n%-14s %10s %14s\n", "extra workers", "workers", "CPU a frame");
        for (const auto& [extra, frame] : frames)
            std::printf("%-14ld %10.0f %11.1f us\n", extra, frame.second, frame.first);
        if (added > 0)
            std::printf("growth per extra field worker: %.2f us\n",
                        (more->second.first - base->second.first) / added);
    }

private:
    std::map<long, std::pair<double, double>> frames;  // CPU time (fastest run), workers counted
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
