// One frame of the live game in the lava world while its spawner keeps 40 workers on the field: the
// nearest-worker marker over every worker each frame, despawn clocks, respawns from the pool and the rare
// and lucky rolls, with the player standing still.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Gameplay/Worker/Generator/WorkerGeneratorBrk_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

bool MenuShowing() {
    const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    return menu && menu->gameObject().activeInHierarchy();
}

void PlayLava() {
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!menu || !menu->listItem) return;
    for (const auto& card : menu->listItem->usingItems) {
        if (card && card->HoldingData()->ID == "lava" && card->playButton) card->playButton->onClick.Invoke();
    }
}

void BM_SpawnerFrameWith40Workers(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    const bench::ScratchFolder scratch("bench_spawner");
    const std::filesystem::path& saveDir = scratch.path();
    engine::ServiceSettings services;
    services.saveDir = saveDir;
    engine::ServiceSettings::Install(std::move(services));
    engine::PlayerPrefs::Open(saveDir / "prefs.db");
    {
        engine::Runtime runtime;
        content::RegisterAll();
        runtime.Boot(content::kBootScene);
        for (int i = 0; i < 60 * 30 && !MenuShowing(); ++i) runtime.Step(kFrame);
        runtime.Step(kFrame);
        PlayLava();
        auto initialized = [] {
            const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
            return generator && generator->isInitialized;
        };
        for (int i = 0; i < 60 * 30 && !initialized(); ++i) runtime.Step(kFrame);
        // Topped up by the timer; the bots buy some of the field meanwhile.
        for (int i = 0; i < 60 * 5; ++i) runtime.Step(kFrame);
        const auto* generator = game::WorkerGeneratorBrk_Qv::Ins();
        if (!generator || generator->workers.size() < 20) state.SkipWithError("the field did not fill");
        double onField = 0.0;
        for (auto _ : state) {
            runtime.Step(kFrame);
            onField += static_cast<double>(game::WorkerGeneratorBrk_Qv::Ins()->workers.size());
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["workers"] = onField / static_cast<double>(state.iterations());
    }
    engine::PlayerPrefs::Close();
    engine::Debug::SetSink({});
}
BENCHMARK(BM_SpawnerFrameWith40Workers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
