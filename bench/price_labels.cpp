// One money change redrawing every price label of the scene: the labels of the world buttons, shop rows
// and windows all listen to the world's money event and redraw against the new money at once.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace {

namespace fs = std::filesystem;
using foundation::BigNumber;

constexpr float kFrame = 1.f / 60.f;

class FreshStore {
public:
    FreshStore() { engine::PlayerPrefs::Open(folder.path() / "prefs.db"); }
    ~FreshStore() { engine::PlayerPrefs::Close(); }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

private:
    bench::ScratchFolder folder{"price-bench"};
};

// `labels` labels priced 1 to `labels` × 37 (short texts like "$1.5K"), the second argument 1 when
// they show a progress bar and "$money/$price"; each iteration is one money change that every label
// redraws against, the money swinging across the prices so colours change.
void BM_MoneyChangeRedrawsPriceLabels(benchmark::State& state) {
    engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
    const int labels = static_cast<int>(state.range(0));
    const bool progress = state.range(1) != 0;
    {
        FreshStore store;
        engine::Runtime runtime;
        auto world = std::make_shared<game::WorldDataBrk_Qv>();
        world->ID = "benchworld";
        world->defaultMoney = BigNumber(500.0);
        engine::GameObject::Create("WorldLoader").AddComponent<game::WorldLoaderBrk_Qv>().currentWorld =
            world;
        for (int i = 0; i < labels; ++i) {
            engine::GameObject& go = engine::GameObject::Create("Price");
            auto& label = go.AddComponent<game::PriceTextBrk_Qv>();
            label.priceText = go.AddComponent<engine::Text>();
            label.showProgress = progress;
            if (progress)
                label.progressImage = engine::GameObject::Create("Bar").AddComponent<engine::Image>();
            label.SetPrice(BigNumber(37.0 * (i + 1)));
        }
        runtime.Step(kFrame);  // the labels start and listen
        const BigNumber low(10.0);
        const BigNumber high(37.0 * labels * 0.5);
        bool swing = false;
        for (auto _ : state) {
            swing = !swing;
            game::WorldDataBrk_Qv::OnChangeMoney.Invoke(swing ? high : low);
        }
        state.SetItemsProcessed(state.iterations() * labels);
        state.counters["labels"] = labels;
    }
    engine::Debug::SetSink({});
}
BENCHMARK(BM_MoneyChangeRedrawsPriceLabels)
    ->ArgsProduct({{10, 100, 1000}, {0, 1}})
    ->ArgNames({"labels", "progress"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
