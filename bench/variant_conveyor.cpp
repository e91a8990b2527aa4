// The conveyor variant's spawner: one draw of what comes next over a catalogue of 200 workers (the
// highest bought worker searched from the top through the store, the distance weights, the pity
// counters), and one whole frame of the town world booted from the variant's boot scene: every house, a
// bot in each bot house, its conveyor running and the player standing still, with the fast-forward speed
// that frame allows (game seconds a wall second at 60 frames a game second).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/PlayerBot_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/WorkerGenerator_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A store of its own, services writing nowhere that matters, and no log.
class Scratch {
public:
    explicit Scratch(const char* name) : folder(name) {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::ServiceSettings services;
        services.saveDir = folder.path();
        services.backend.remoteValues["review_config"] = "false";  // as `game` serves it: the bots play
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(folder.path() / "prefs.db");
    }
    ~Scratch() {
        engine::PlayerPrefs::Close();
        engine::Debug::SetSink({});
    }

private:
    bench::ScratchFolder folder;
};

std::shared_ptr<variant::WorldData_Qv> MakeWorld(int workers) {
    auto catalogue = std::make_shared<variant::ListWorkerData_Qv>();
    foundation::BigNumber price(10.0);
    for (int i = 0; i < workers; ++i, price = price * 1.5) {
        auto worker = std::make_shared<variant::WorkerData_Qv>();
        worker->ID = "w" + std::to_string(i);
        worker->Index = i;
        worker->Price = price;
        catalogue->Datas.push_back(worker);
    }
    auto world = std::make_shared<variant::WorldData_Qv>();
    world->ID = "bench";
    world->Workers = catalogue;
    world->AllWorkers = catalogue;
    return world;
}

// state.range(0): the position of the highest bought worker (0: a fresh install, where the search for it
// reads every worker's bought count).
void BM_DrawOver200Workers(benchmark::State& state) {
    const Scratch scratch("bench_variant_draw");
    {
        engine::Runtime runtime;
        engine::Random::InitState(1);
        const auto world = MakeWorld(200);
        const int bought = static_cast<int>(state.range(0));
        if (bought > 0) world->Workers->Datas[static_cast<size_t>(bought)]->SetBoughtCount(1);
        world->SetMoney(world->Workers->Datas[static_cast<size_t>(bought) + 3]->Price);
        engine::GameObject::Create("WorldLoader").AddComponent<variant::WorldLoader_Qv>().currentWorld =
            world;
        auto& generator = engine::GameObject::Create("Conveyor").AddComponent<variant::WorkerGenerator_Qv>();
        for (game::PityTry* pity : {&generator.buyablePity, &generator.currentPity, &generator.nextPity})
            pity->MaxTry = 8;
        runtime.Step(kFrame);  // the bought count committed, as in play
        for (auto _ : state) benchmark::DoNotOptimize(generator.GetRandomData());
        state.SetItemsProcessed(state.iterations());
    }
}
BENCHMARK(BM_DrawOver200Workers)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

bool Playing() {
    const auto* app = variant::AppManager_Qv::Ins();
    return app && app->IsInitialized;
}

void BM_ConveyorWorldFrame(benchmark::State& state) {
    const Scratch scratch("bench_variant_conveyor");
    {
        engine::Runtime runtime;
        content::RegisterAll();
        runtime.Boot(content::kVariantBootScene);
        for (int i = 0; i < 60 * 30 && !Playing(); ++i) runtime.Step(kFrame);
        HjExtension::GUI::GUIController::Ins().Close<variant::InformationGUI_Qv>();  // it pauses the game
        // A full conveyor: rides of 48 s, a worker every few seconds, less what the bots take.
        for (int i = 0; i < 60 * 50; ++i) runtime.Step(kFrame);
        const auto* generator = variant::WorkerGenerator_Qv::Ins();
        if (!generator || generator->workers.size() < 4) state.SkipWithError("the conveyor did not fill");
        const size_t bots = engine::FindObjectsOfType<variant::PlayerBot_Qv>().size();
        if (bots == 0) state.SkipWithError("no bots: the world played in review mode");
        double riding = 0.0;
        const auto started = std::chrono::steady_clock::now();
        for (auto _ : state) {
            runtime.Step(kFrame);
            riding += static_cast<double>(variant::WorkerGenerator_Qv::Ins()->workers.size());
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        state.SetItemsProcessed(state.iterations());
        state.counters["workers"] = riding / static_cast<double>(state.iterations());
        state.counters["bots"] = static_cast<double>(bots);
        state.counters["game_s_per_wall_s"] =
            static_cast<double>(kFrame) * static_cast<double>(state.iterations()) / wall.count();
    }
}
BENCHMARK(BM_ConveyorWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
