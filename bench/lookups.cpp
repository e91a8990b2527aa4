// Look-ups by type, name and tag in worlds of 100, 1,000 and 10,000 objects that hold one match each:
// the runtime answers them from its index, so each should cost the same at every size. After the runs, a
// table sets the sizes side by side, with the largest world's time over the smallest's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
using namespace engine;

// The world's other components: a few kinds on every object, as a scene has.
class Body : public Component {};
class Marker : public Component {};
class Label : public Component {};
class Sought : public Component {};

// n objects with the three kinds each, a few names shared by many; the match (a name, a tag, a
// component) and the main camera sit in the middle of the creation order.
void BuildWorld(long n) {
    for (long i = 0; i < n; ++i) {
        GameObject& go = GameObject::Create("Object " + std::to_string(i % 97));
        go.AddComponent<Body>();
        go.AddComponent<Marker>();
        go.AddComponent<Label>();
        if (i == n / 2) {
            go.SetName("Sought");
            go.SetTag("Player");
            go.AddComponent<Sought>();
        }
        if (i == n / 2 + 1) {
            go.SetTag("MainCamera");
            go.AddComponent<Camera>();
        }
    }
}

template <typename Lookup>
void Run(benchmark::State& state, Lookup lookup) {
    Runtime runtime;
    BuildWorld(state.range(0));
    runtime.Step(0.f);
    for (auto _ : state) benchmark::DoNotOptimize(lookup());
    state.SetItemsProcessed(state.iterations());
}

void ByType(benchmark::State& state) {
    Run(state, [] { return FindObjectOfType<Sought>(); });
}
void AllOfType(benchmark::State& state) {
    Run(state, [] { return FindObjectsOfType<Sought>(); });
}
void ByName(benchmark::State& state) {
    Run(state, [] { return GameObject::Find("Sought"); });
}
void ByTag(benchmark::State& state) {
    Run(state, [] { return GameObject::FindWithTag("Player"); });
}
void MainCamera(benchmark::State& state) {
    Run(state, [] { return Camera::main(); });
}

// Prints the usual lines, keeping each run's time per look-up ("<look-up>/<objects>") for the table.
class SizeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const auto items = run.counters.find("items_per_second");
            if (items == run.counters.end() || items->second.value <= 0) continue;
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            double& slot = times[name.substr(0, slash)][std::stol(name.substr(slash + 1))];
            const double ns = 1e9 / items->second.value;
            slot = slot > 0 ? std::min(slot, ns) : ns;
        }
    }

    void PrintTable() const {
        std::printf("\n%-12s %12s %12s %12s %14s\n", "look-up", "100", "1,000", "10,000", "10,000 / 100");
        for (const auto& [lookup, bySize] : times) {
            const auto small = bySize.find(100), mid = bySize.find(1000), large = bySize.find(10000);
            if (small == bySize.end() || mid == bySize.end() || large == bySize.end()) continue;
            std::printf("%-12s %9.1f ns %9.1f ns %9.1f ns %13.2fx\n", lookup.c_str(), small->second,
                        mid->second, large->second, large->second / small->second);
        }
    }

private:
    std::map<std::string, std::map<long, double>> times;
};
}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> lookups[] = {{"ByType", ByType},
                                                                           {"AllOfType", AllOfType},
                                                                           {"ByName", ByName},
                                                                           {"ByTag", ByTag},
                                                                           {"MainCamera", MainCamera}};
    for (const auto& [name, fn] : lookups) {
        for (const long n : {100L, 1000L, 10000L}) benchmark::RegisterBenchmark(name, fn)->Arg(n);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SizeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
