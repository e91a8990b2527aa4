// One frame of the live game in the lava world while the player walks: the player with its rig and
// abilities, the managers and the play screen, as the game runs them.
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
#include "game/Player/PlayerBrk_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

bool MenuShowing() {
    const auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    return menu && menu->gameObject().activeInHierarchy();
}

// Plays on in the lava world through its card, as a player taps it.
void PlayLava() {
    auto* menu = engine::FindObjectOfType<game::ModeGUI_Qv>();
    if (!menu || !menu->listItem) return;
    for (const auto& card : menu->listItem->usingItems) {
        if (card && card->HoldingData()->ID == "lava" && card->playButton) card->playButton->onClick.Invoke();
    }
}

void BM_PlayerFrameInLavaWorld(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    const bench::ScratchFolder scratch("bench_player");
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
        // The world loads behind the loading screen; play opens the mode menu.
        for (int i = 0; i < 60 * 30 && !MenuShowing(); ++i) runtime.Step(kFrame);
        runtime.Step(kFrame);  // the menu's cards bind their buttons when they start
        PlayLava();
        for (int i = 0; i < 60; ++i) runtime.Step(kFrame);
        if (!game::PlayerBrk_Qv::Ins() || MenuShowing()) state.SkipWithError("the game did not reach play");
        float angle = 0.f;
        engine::Vector3 last = game::PlayerBrk_Qv::Ins()->transform().position();
        double walked = 0.0;
        for (auto _ : state) {
            // A held stick turning slowly: the player walks wide circles.
            angle += 0.01f;
            input.SetActionValue("Move", {std::cos(angle), std::sin(angle)});
            runtime.Step(kFrame);
            const engine::Vector3 now = game::PlayerBrk_Qv::Ins()->transform().position();
            walked += std::hypot(now.x - last.x, now.z - last.z);
            last = now;
        }
        state.SetItemsProcessed(state.iterations());
        // Metres a frame, to show the player really walked.
        state.counters["walked_m"] = walked / static_cast<double>(state.iterations());
    }
    engine::PlayerPrefs::Close();
    engine::Debug::SetSink({});
}
BENCHMARK(BM_PlayerFrameInLavaWorld)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
