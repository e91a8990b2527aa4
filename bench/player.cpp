// One frame of the live game in the lava world while the player walks: the player with its rig and
// abilities, the managers and the play screen, as the game runs them.
#include <cmath>

#include <benchmark/benchmark.h>

#include "LiveGame.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace {

void BM_PlayerFrameInLavaWorld(benchmark::State& state) {
    bench::LiveGame live("bench_player");
    live.PlayLava();
    live.Step(60);
    if (!game::PlayerBrk_Qv::Ins() || live.MenuShowing()) state.SkipWithError("the game did not reach play");
    float angle = 0.f;
    engine::Vector3 last = game::PlayerBrk_Qv::Ins()->transform().position();
    double walked = 0.0;
    for (auto _ : state) {
        // A held stick turning slowly: the player walks wide circles.
        angle += 0.01f;
        live.Input().SetActionValue("Move", {std::cos(angle), std::sin(angle)});
        live.Step();
        const engine::Vector3 now = game::PlayerBrk_Qv::Ins()->transform().position();
        walked += std::hypot(now.x - last.x, now.z - last.z);
        last = now;
    }
    state.SetItemsProcessed(state.iterations());
    // Metres a frame, to show the player really walked.
    state.counters["walked_m"] = walked / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayerFrameInLavaWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
