// Cost of the engine's frame loop against raw loops over the same number of plain objects, so the
// ratio between each pair shows the engine's own overhead.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
using namespace engine;

int g_sink = 0;

class Counter : public Component {
protected:
    void Update() override { ++g_sink; }
};

class Resumer : public Component {
public:
    Routine Loop() {
        for (;;) {
            ++g_sink;
            co_await NextFrame();
        }
    }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct Plain : PlainBase {
    void Update() override { ++g_sink; }
};

void BM_EngineUpdate(benchmark::State& state) {
    Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create().AddComponent<Counter>();
    runtime.Step(0.f);  // runs Start
    for (auto _ : state) runtime.Step(0.f);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_RawVirtualUpdate(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        for (auto& o : objects) {
            PlainBase* p = o.get();
            benchmark::DoNotOptimize(p);  // keeps the call virtual
            p->Update();
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EngineRoutineResume(benchmark::State& state) {
    Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& r = GameObject::Create().AddComponent<Resumer>();
        r.StartCoroutine(r.Loop());
    }
    runtime.Step(0.f);
    for (auto _ : state) runtime.Step(0.f);
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_RawCallbacks(benchmark::State& state) {
    std::vector<std::function<void()>> callbacks;
    for (int i = 0; i < state.range(0); ++i) callbacks.emplace_back([i] { g_sink += i & 1; });
    for (auto _ : state) {
        for (auto& c : callbacks) c();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
}  // namespace

BENCHMARK(BM_EngineUpdate)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_RawVirtualUpdate)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_EngineRoutineResume)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_RawCallbacks)->Arg(1000)->Arg(10000)->Arg(100000);

BENCHMARK_MAIN();
