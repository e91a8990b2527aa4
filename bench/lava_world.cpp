// One frame of a full lava world as the game runs it: the player walking, the nine rival bots at their
// work, the keeper, the field's workers and the ten houses of twelve slots, with the managers and the
// play screen. The counters say what the frame held, so a thin world cannot pass for a full one.
#include <benchmark/benchmark.h>

#include "LiveGame.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace {

void BM_LavaWorldFrame(benchmark::State& state) {
    bench::LiveGame live("bench_lava_world");
    live.PlayLava();
    // The bot houses fill one a frame; then the field fills and the bots go about their work.
    live.StepUntil(game::GameplayManagerBrk_Qv::Initialized, 30.f);
    live.Step(60 * 20);
    if (!game::PlayerBrk_Qv::Ins() || live.MenuShowing()) state.SkipWithError("the game did not reach play");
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
BENCHMARK(BM_LavaWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
