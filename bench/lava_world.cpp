// One frame of a full lava world as the game runs it: the player walking, the nine rival bots at their
// work, the keeper, the field's workers and the ten houses of twelve slots, with the managers and the
// play screen. The counters say what the frame held, so a thin world cannot pass for a full one.
#include <cmath>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "LavaPlay.h"
#include "ScratchFolder.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputService.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServiceSettings.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/ModeItem_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/Bot/PlayerBotBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/Keeper/WorkerKeeperBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace {

void BM_LavaWorldFrame(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    const bench::ScratchFolder scratch("bench_lava_world");
    const std::filesystem::path& saveDir = scratch.path();
    engine::ServiceSettings services;
    services.saveDir = saveDir;
    engine::ServiceSettings::Install(std::move(services));
    engine::PlayerPrefs::Open(saveDir / "prefs.db");
    {
        engine::Runtime runtime;
        bench::LavaPlay play(runtime);
        // The bot houses fill one a frame; then the field fills and the bots go about their work.
        if (const std::string error = play.Reach(); !error.empty()) state.SkipWithError(error.c_str());
        for (auto _ : state) play.Frame();
        state.SetItemsProcessed(state.iterations());
        size_t slots = 0;
        for (const auto* house : engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>())
            slots += house->slots.size();
        state.counters["bots"] =
            static_cast<double>(engine::FindObjectsOfType<game::PlayerBotBrk_Qv>().size());
        state.counters["keepers"] =
            static_cast<double>(engine::FindObjectsOfType<game::WorkerKeeperBrk_Qv>().size());
        state.counters["workers"] =
            static_cast<double>(engine::FindObjectsOfType<game::WorkerBrk_Qv>().size());
        state.counters["houses"] =
            static_cast<double>(engine::FindObjectsOfType<game::WorkerHouseBrk_Qv>().size());
        state.counters["slots"] = static_cast<double>(slots);
        // Game seconds one wall second of these frames plays at --fixed-dt 1/60.
        state.counters["game_s_per_s"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * bench::LavaPlay::kFrame, benchmark::Counter::kIsRate);
    }
    engine::PlayerPrefs::Close();
    engine::Debug::SetSink({});
}
BENCHMARK(BM_LavaWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
