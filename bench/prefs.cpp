// Preference sets, frame commits, syncs and reads, in a store under a fresh temporary folder. A set only
// joins the frame's pending writes; the frame's commit and the sync to disk are timed on their own.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class FreshStore {
public:
    FreshStore() { PlayerPrefs::Open(folder.path() / "prefs.db"); }
    ~FreshStore() { PlayerPrefs::Close(); }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

private:
    bench::ScratchFolder folder{"prefs-bench"};
};

// Cycles over a realistic number of keys so sets both insert and overwrite; built up front so only
// the store is timed.
constexpr int kKeys = 64;

const std::string& KeyAt(int i) {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        for (int k = 0; k < kKeys; ++k) made.push_back("key-" + std::to_string(k));
        return made;
    }();
    return keys[static_cast<std::size_t>(i % kKeys)];
}

void BM_SetInt(benchmark::State& state) {
    FreshStore store;
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(KeyAt(i), i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt);

void BM_SetFloat(benchmark::State& state) {
    FreshStore store;
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetFloat(KeyAt(i), static_cast<float>(i) * 0.25f);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetFloat);

void BM_SetString(benchmark::State& state) {
    FreshStore store;
    const std::string value(static_cast<std::size_t>(state.range(0)), 'x');
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetString(KeyAt(i), value);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetString)->Arg(16)->Arg(4096);

// A house saving a slot's worker and pile for each of `range(0) / 2` slots, every frame.
class SlotSaver : public engine::Component {
public:
    int sets = 0;

protected:
    void Update() override {
        const int frame = engine::Time::frameCount();
        for (int k = 0; k < sets; ++k) {
            if (k % 2 == 0) {
                PlayerPrefs::SetInt(KeyAt(k), frame);
            } else {
                PlayerPrefs::SetString(KeyAt(k), "worker-" + std::to_string(frame));
            }
        }
    }
};

// One frame of play with those writes, in a store of kKeys keys: the sets, the frame's commit and, once a
// wall second, the sync, spread over the frames of that second as play spends it.
void BM_FrameCommit(benchmark::State& state) {
    FreshStore store;
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(KeyAt(k), k);
    PlayerPrefs::Save();
    engine::Runtime runtime;
    engine::GameObject::Create("house").AddComponent<SlotSaver>().sets = static_cast<int>(state.range(0));
    for (auto _ : state) runtime.Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(12)->UseRealTime();

// The same writes committed and synced at once, as Save, a pause or a focus loss does.
void BM_SaveAndSync(benchmark::State& state) {
    FreshStore store;
    for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetInt(KeyAt(k), k);
    PlayerPrefs::Save();
    const int sets = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        for (int k = 0; k < sets; ++k) {
            if (k % 2 == 0) {
                PlayerPrefs::SetInt(KeyAt(k), frame);
            } else {
                PlayerPrefs::SetString(KeyAt(k), "worker-" + std::to_string(frame));
            }
        }
        PlayerPrefs::Save();
        ++frame;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SaveAndSync)->Arg(1)->Arg(12)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    FreshStore store;
    for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(KeyAt(i), i);
    PlayerPrefs::Save();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(KeyAt(i)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

// A read of a key set earlier in the same frame.
void BM_GetIntPending(benchmark::State& state) {
    FreshStore store;
    for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(KeyAt(i), i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(KeyAt(i)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetIntPending);

}  // namespace

BENCHMARK_MAIN();
