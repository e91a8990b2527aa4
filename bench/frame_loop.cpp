// Cost of the engine's frame loop beside raw loops over the same number of plain objects, so the ratio
// of each pair is the engine's own overhead. The raw objects and callbacks come from another translation
// unit (frame_loop/RawObjects.cpp): their calls stay real virtual and `std::function` calls. After the
// runs, a table gives each pair side by side.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "frame_loop/RawObjects.h"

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

// Engine: one frame over n components with an Update.
void EngineUpdate(benchmark::State& state) {
    Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) GameObject::Create().AddComponent<Counter>();
    runtime.Step(0.f);  // runs Start
    for (auto _ : state) runtime.Step(0.f);
    benchmark::DoNotOptimize(g_sink);
    state.SetItemsProcessed(state.iterations() * n);
}

// Raw: a virtual call on each of n objects.
void RawUpdate(benchmark::State& state) {
    std::vector<std::unique_ptr<rawloop::Updatable>> objects;
    for (int i = 0; i < state.range(0); ++i) objects.push_back(rawloop::MakeUpdatable());
    for (auto _ : state) {
        for (auto& o : objects) o->Update();
    }
    benchmark::DoNotOptimize(rawloop::Sink());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Engine: one frame in which n routines each resume from a next-frame wait.
void EngineRoutine(benchmark::State& state) {
    Runtime runtime;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& r = GameObject::Create().AddComponent<Resumer>();
        r.StartCoroutine(r.Loop());
    }
    runtime.Step(0.f);
    for (auto _ : state) runtime.Step(0.f);
    benchmark::DoNotOptimize(g_sink);
    state.SetItemsProcessed(state.iterations() * n);
}

// Raw: a `std::function` call for each of n callbacks.
void RawCallbacks(benchmark::State& state) {
    std::vector<std::function<void()>> callbacks;
    for (int i = 0; i < state.range(0); ++i) callbacks.push_back(rawloop::MakeCallback(i));
    for (auto _ : state) {
        for (auto& c : callbacks) c();
    }
    benchmark::DoNotOptimize(rawloop::Sink());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Prints the usual lines, keeping each run's time per object ("<pair>/<side>/<objects>") for the table.
class PairReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto items = run.counters.find("items_per_second");
            if (items == run.counters.end() || items->second.value <= 0) continue;
            const std::string name = run.benchmark_name();
            const auto first = name.find('/');
            const auto second = name.find('/', first + 1);
            if (first == std::string::npos || second == std::string::npos) continue;
            const std::string pair = name.substr(0, first);
            const std::string side = name.substr(first + 1, second - first - 1);
            const long objects = std::stol(name.substr(second + 1));
            double& slot = (side == "engine" ? times[{pair, objects}].first : times[{pair, objects}].second);
            const double ns = 1e9 / items->second.value;
            slot = slot > 0 ? std::min(slot, ns) : ns;
        }
    }

    void PrintTable() const {
        std::printf("\n%-8s %8s %12s %12s %7s\n", "pair", "objects", "engine", "raw", "ratio");
        for (const auto& [key, ns] : times) {
            if (ns.first <= 0 || ns.second <= 0) continue;
            std::printf("%-8s %8ld %9.2f ns %9.2f ns %6.2fx\n", key.first.c_str(), key.second, ns.first,
                        ns.second, ns.first / ns.second);
        }
    }

private:
    std::map<std::pair<std::string, long>, std::pair<double, double>> times;  // engine, raw
};
}  // namespace

int main(int argc, char** argv) {
    for (const long n : {1000L, 10000L, 100000L}) {
        benchmark::RegisterBenchmark("Update/engine", EngineUpdate)->Arg(n);
        benchmark::RegisterBenchmark("Update/raw", RawUpdate)->Arg(n);
    }
    for (const long n : {1000L, 10000L, 100000L}) {
        benchmark::RegisterBenchmark("Routine/engine", EngineRoutine)->Arg(n);
        benchmark::RegisterBenchmark("Routine/raw", RawCallbacks)->Arg(n);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PairReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
