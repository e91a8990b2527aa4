// The frame in which every pile of a full player's house ticks: twelve piles grow by their income and
// each change is written to the store, which commits them together at the end of the frame.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "content/Prefabs/Prefabs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/ServiceSettings.h"
#include "game/Data/Level/ListWorkerDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A player's house of the lava world with every slot unlocked and seated, on a fresh store.
class FullHouse {
public:
    explicit FullHouse(const char* folder) : scratch(folder), saveDir(scratch.path()) {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::ServiceSettings services;
        services.saveDir = saveDir;
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(saveDir / "prefs.db");
        runtime = std::make_unique<engine::Runtime>();
        content::RegisterAll();
        auto world = engine::Resources::Load<game::WorldDataBrk_Qv>("Datas/Worlds/Lava");
        auto& loader = engine::GameObject::Create("WorldLoader").AddComponent<game::WorldLoaderBrk_Qv>();
        loader.currentWorld = world;
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kWorkerHousePrefab));
        house = go ? go->GetComponent<game::WorkerHouseBrk_Qv>() : nullptr;
        if (!house || !world || !world->Workers || world->Workers->Datas.empty()) return;
        house->InitPlayerHouse();
        house->UnlockSlot(static_cast<int>(house->savers.size()));
        for (const auto& slot : house->slots) slot->InitWorker(world->Workers->Datas.front());
        runtime->Step(kFrame);
    }
    ~FullHouse() {
        runtime.reset();
        engine::PlayerPrefs::Close();
    }
    bool Full() const {
        return house && !house->slots.empty() && house->GetUsingSlots().size() == house->slots.size();
    }
    void Step() { runtime->Step(kFrame); }

private:
    bench::ScratchFolder scratch;
    std::filesystem::path saveDir;
    std::unique_ptr<engine::Runtime> runtime;
    game::WorkerHouseBrk_Qv* house = nullptr;
};

void BM_HousePilesTickAndSave(benchmark::State& state) {
    FullHouse home("bench_house");
    if (!home.Full()) state.SkipWithError("the house is not full");
    for (auto _ : state) {
        // The second between two ticks, then the frame of the tick.
        state.PauseTiming();
        for (int i = 0; i < 59; ++i) home.Step();
        state.ResumeTiming();
        home.Step();
    }
}
BENCHMARK(BM_HousePilesTickAndSave)->Unit(benchmark::kMicrosecond);

// A frame between ticks: the piles only look at their timers.
void BM_HouseFrameBetweenTicks(benchmark::State& state) {
    FullHouse home("bench_house_idle");
    if (!home.Full()) state.SkipWithError("the house is not full");
    int frame = 1;
    for (auto _ : state) {
        if (frame++ % 60 == 0) {
            state.PauseTiming();
            home.Step();
            state.ResumeTiming();
            continue;
        }
        home.Step();
    }
}
BENCHMARK(BM_HouseFrameBetweenTicks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
