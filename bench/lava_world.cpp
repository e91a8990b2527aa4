// One frame of a full lava world as the game runs it: the player walking, the nine rival bots at their
// work, the keeper, the field's workers and the ten houses of twelve slots, with the managers and the
// play screen. The counters say what the frame held, so a thin world cannot pass for a full one.
#include <cmath>
#include <filesystem>

#include <benchmark/benchmark.h>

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
        auto& input = runtime.Service<engine::InputService>();
        content::RegisterAll();
        runtime.Boot(content::kBootScene);
        for (int i = 0; i < 60 * 30 && !MenuShowing(); ++i) runtime.Step(kFrame);
        runtime.Step(kFrame);
        PlayLava();
        // The bot houses fill one a frame; then the field fills and the bots go about their work.
        for (int i = 0; i < 60 * 30 && !game::GameplayManagerBrk_Qv::Initialized(); ++i) runtime.Step(kFrame);
        for (int i = 0; i < 60 * 20; ++i) runtime.Step(kFrame);
        if (!game::PlayerBrk_Qv::Ins() || MenuShowing()) state.SkipWithError("the game did not reach play");
        float angle = 0.f;
        for (auto _ : state) {
            angle += 0.01f;
            input.SetActionValue("Move", {std::cos(angle), std::sin(angle)});
            runtime.Step(kFrame);
        }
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
        state.counters["game_s_per_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    }
    engine::PlayerPrefs::Close();
    engine::Debug::SetSink({});
}
BENCHMARK(BM_LavaWorldFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
