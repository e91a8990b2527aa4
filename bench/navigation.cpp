// Navigation: baking a scene, one path query, and one frame of a crowd of agents.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace engine;

// A 100 x 100 field with 60 walls and crates, all navigation input.
class Field {
public:
    // The fixed seed makes each benchmark in a build measure the same field. The floor is 1 thick
    // and centred at -0.5, so its top lies at y = 0, and the boxes, 2 high and centred at 1, stand
    // on it.
    Field() {
        Debug::SetSink([](LogLevel, std::string_view) {});
        Random::InitState(3);
        Box({0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f});
        for (int i = 0; i < 60; ++i) {
            const bool wall = i % 2 == 0;
            Box({Random::Range(-40.f, 40.f), 1.f, Random::Range(-40.f, 40.f)},
                wall ? Vector3(Random::Range(4.f, 12.f), 2.f, 1.f) : Vector3(2.f, 2.f, 2.f));
        }
    }
    ~Field() { Debug::SetSink({}); }

    // Draws points until one lies within 1 m of the mesh and returns the spot on it. Nothing else
    // ends the loop, so a mesh must have been built first.
    static Vector3 RandomPoint() {
        NavMeshHit hit;
        for (;;) {
            const Vector3 p(Random::Range(-45.f, 45.f), 0.f, Random::Range(-45.f, 45.f));
            if (NavMesh::SamplePosition(p, hit, 1.f, NavMesh::AllAreas)) return hit.position;
        }
    }

    Runtime runtime;

private:
    static void Box(Vector3 at, Vector3 size) {
        auto& go = GameObject::Create("Box");
        go.transform().SetPosition(at);
        go.AddComponent<BoxCollider>().SetSize(size);
        go.AddComponent<NavMeshSource>();
    }
};

void BM_NavMeshBake(benchmark::State& state) {
    Field field;
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::BuildNavMesh());
    // Read after the loop, so it gives the size of the last bake and costs no measured time.
    state.counters["polygons"] = static_cast<double>(field.runtime.Service<NavigationWorld>().PolygonCount());
}
BENCHMARK(BM_NavMeshBake)->Unit(benchmark::kMillisecond);

void BM_CalculatePath(benchmark::State& state) {
    Field field;
    NavMesh::BuildNavMesh();
    std::vector<Vector3> points;
    for (int i = 0; i < 64; ++i) points.push_back(Field::RandomPoint());
    NavMeshPath path;
    size_t i = 0;
    for (auto _ : state) {
        // The index pairs start 0 to 13, 1 to 20, 2 to 27 and repeat after 64. The two differ by
        // 6i + 13, which is odd, so a path never starts and ends at the same index.
        benchmark::DoNotOptimize(
            NavMesh::CalculatePath(points[i % 64], points[(i * 7 + 13) % 64], NavMesh::AllAreas, path));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

void BM_AgentsFrame(benchmark::State& state) {
    Field field;
    NavMesh::BuildNavMesh();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        auto& go = GameObject::Create("Agent");
        go.transform().SetPosition(Field::RandomPoint());
        agents.push_back(&go.AddComponent<NavMeshAgent>());
        agents.back()->SetDestination(Field::RandomPoint());
    }
    auto& world = field.runtime.Service<NavigationWorld>();
    for (auto _ : state) {
        // Called directly instead of through a runtime step, so the time covers the agents' update
        // alone.
        world.UpdateAgents(1.f / 60.f);
        state.PauseTiming();
        for (NavMeshAgent* a : agents) {
            // Agents close to their goal get a new one, which keeps the crowd walking; a pending
            // path is left to finish. The clock is stopped, so picking points is not measured.
            if (!a->pathPending() && a->remainingDistance() < 0.5f) a->SetDestination(Field::RandomPoint());
        }
        state.ResumeTiming();
    }
    // An item is one frame of the whole crowd, not one agent.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AgentsFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
