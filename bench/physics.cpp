// Character controller moves and scene queries against a world of a few hundred colliders.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using namespace engine;

// A 100 x 100 floor with `count` crates, pillars and rocks scattered over it.
class World {
public:
    explicit World(int count) {
        Debug::SetSink([](LogLevel, std::string_view) {});
        Random::InitState(1);
        auto& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<BoxCollider>().SetSize({100.f, 1.f, 100.f});
        for (int i = 0; i < count; ++i) {
            auto& go = GameObject::Create("Prop");
            go.transform().SetPosition({Random::Range(-45.f, 45.f), 0.5f, Random::Range(-45.f, 45.f)});
            switch (i % 3) {
                case 0:
                    go.AddComponent<BoxCollider>().SetSize({1.f, Random::Range(0.2f, 2.f), 1.f});
                    break;
                case 1:
                    go.AddComponent<CapsuleCollider>().SetRadius(0.4f);
                    break;
                default:
                    go.AddComponent<SphereCollider>().SetRadius(0.6f);
                    break;
            }
        }
        auto& character = GameObject::Create("Character");
        character.transform().SetPosition({0.f, 0.f, 0.f});
        controller = &character.AddComponent<CharacterController>();
        controller->center = {0.f, 1.f, 0.f};
        runtime.Step(1.f / 60.f);
    }
    ~World() { Debug::SetSink({}); }

    Runtime runtime;
    CharacterController* controller = nullptr;
};

void BM_CharacterControllerMove(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    float angle = 0.f;
    float fall = 0.f;
    for (auto _ : state) {
        // Walks a wide circle at 5 m/s under gravity, bumping into whatever stands in the way.
        angle += 0.01f;
        fall = world.controller->isGrounded() ? -1.f : fall - 20.f / 60.f;
        const Vector3 step(std::cos(angle) * 5.f / 60.f, fall / 60.f, std::sin(angle) * 5.f / 60.f);
        benchmark::DoNotOptimize(world.controller->Move(step));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharacterControllerMove)->Arg(300)->Arg(1000);

void BM_Raycast(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    RaycastHit hit;
    float angle = 0.f;
    for (auto _ : state) {
        angle += 0.1f;
        benchmark::DoNotOptimize(
            Physics::Raycast({0.f, 0.5f, 0.f}, {std::cos(angle), 0.f, std::sin(angle)}, hit, 60.f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(300);

void BM_OverlapSphere(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    float angle = 0.f;
    for (auto _ : state) {
        angle += 0.1f;
        benchmark::DoNotOptimize(
            Physics::OverlapSphere({std::cos(angle) * 20.f, 0.5f, std::sin(angle) * 20.f}, 3.f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
