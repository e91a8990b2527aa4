// The world's ladder lookups that the spawner, the bots and the lucky spinner run: the reference worker
// nearest the money earned, and the highest owned worker, over a 40-worker ladder. Both read the store on
// every call (own counts, total earned), as the game does.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace {

namespace fs = std::filesystem;
using foundation::BigNumber;

class FreshStore {
public:
    FreshStore() { engine::PlayerPrefs::Open(folder.path() / "prefs.db"); }
    ~FreshStore() { engine::PlayerPrefs::Close(); }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

private:
    bench::ScratchFolder folder{"data-bench"};
};

constexpr int kWorkers = 40;

// A world whose worker i earns 1.8^i and is worth 2.2^i; the player owns workers up to `owned`
// (none when negative) and has earned `earned`.
std::shared_ptr<game::WorldDataBrk_Qv> MakeWorld(int owned, double earned) {
    auto world = std::make_shared<game::WorldDataBrk_Qv>();
    world->ID = "benchworld";
    world->Workers = std::make_shared<game::ListWorkerDataBrk_Qv>();
    double income = 1.0, bonus = 100.0;
    for (int i = 0; i < kWorkers; ++i, income *= 1.8, bonus *= 2.2) {
        auto worker = std::make_shared<game::WorkerDataBrk_Qv>();
        worker->ID = "bench" + std::to_string(i);
        worker->Index = i;
        worker->Income = BigNumber(income);
        worker->BonusMoney = BigNumber(bonus);
        world->Workers->Datas.push_back(worker);
        worker->SetOwnCount(i <= owned ? 1 : 0);
    }
    world->SetTotalMoneyEarned(BigNumber(earned));
    engine::PlayerPrefs::Save();
    return world;
}

void BM_GetNearestWorker(benchmark::State& state) {
    FreshStore store;
    const auto world = MakeWorld(-1, 1.0e9);
    for (auto _ : state) benchmark::DoNotOptimize(world->GetNearestWorker());
    state.SetItemsProcessed(state.iterations() * kWorkers);
}
BENCHMARK(BM_GetNearestWorker);

// Owning only the first worker makes the search read every own count from the top.
void BM_HighestOwnWorker(benchmark::State& state) {
    FreshStore store;
    const auto world = MakeWorld(static_cast<int>(state.range(0)), 0.0);
    for (auto _ : state) benchmark::DoNotOptimize(world->HighestOwnWorker());
}
BENCHMARK(BM_HighestOwnWorker)->Arg(0)->Arg(kWorkers - 1);

void BM_CanBotHaveWorkers(benchmark::State& state) {
    FreshStore store;
    auto world = MakeWorld(20, 0.0);
    world->MaxBotGap = 3;
    for (auto _ : state) benchmark::DoNotOptimize(world->CanBotHaveWorkers());
}
BENCHMARK(BM_CanBotHaveWorkers);

}  // namespace

BENCHMARK_MAIN();
