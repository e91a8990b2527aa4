// The frame in which every pile of a full house of the conveyor variant ticks: ten piles grow by their
// worker's income and each change is written to the store, which commits them together at the end of the
// frame; beside it, a frame between two ticks.
#include <filesystem>
#include <memory>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/services/ServiceSettings.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerHouse_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlotSaver_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// The player's house of the town world with every seat unlocked and seated, on a fresh store.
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
        auto world = engine::Resources::Load<variant::WorldData_Qv>("Datas/Variant/Worlds/Town");
        engine::GameObject::Create("WorldLoader").AddComponent<variant::WorldLoader_Qv>().currentWorld =
            world;
        engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(content::kVariantHousePrefab));
        house = go ? go->GetComponent<variant::WorkerHouse_Qv>() : nullptr;
        if (!house || !world || !world->Workers || world->Workers->Datas.empty()) return;
        for (const auto& saver : house->savers) saver->SetIsLocked(false);
        house->InitPlayerHouse();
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
    variant::WorkerHouse_Qv* house = nullptr;
};

void BM_VariantHousePilesTickAndSave(benchmark::State& state) {
    FullHouse home("bench_variant_house");
    if (!home.Full()) state.SkipWithError("the house is not full");
    for (auto _ : state) {
        // The second between two ticks, then the frame of the tick.
        state.PauseTiming();
        for (int i = 0; i < 59; ++i) home.Step();
        state.ResumeTiming();
        home.Step();
    }
}
BENCHMARK(BM_VariantHousePilesTickAndSave)->Unit(benchmark::kMicrosecond);

void BM_VariantHouseFrameBetweenTicks(benchmark::State& state) {
    FullHouse home("bench_variant_house_idle");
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
BENCHMARK(BM_VariantHouseFrameBetweenTicks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
