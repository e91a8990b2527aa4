// Durable preference writes and reads per second, in a store under a fresh temporary folder.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class FreshStore {
public:
    FreshStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        PlayerPrefs::Open(folder_ / "prefs.db");
    }
    ~FreshStore() {
        PlayerPrefs::Close();
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    FreshStore(const FreshStore&) = delete;
    FreshStore& operator=(const FreshStore&) = delete;

private:
    fs::path folder_;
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
BENCHMARK(BM_SetInt)->UseRealTime();

void BM_SetFloat(benchmark::State& state) {
    FreshStore store;
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetFloat(KeyAt(i), static_cast<float>(i) * 0.25f);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetFloat)->UseRealTime();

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
BENCHMARK(BM_SetString)->Arg(16)->Arg(4096)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    FreshStore store;
    for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(KeyAt(i), i);
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt(KeyAt(i)));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

}  // namespace

BENCHMARK_MAIN();
