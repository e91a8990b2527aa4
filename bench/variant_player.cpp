// One frame of the conveyor variant's player (pivot, trigger check, the controller's move, its ladder,
// ground and ledge probes, the body's turn and animation, the effects) walking a circle among 300
// colliders, beside the raw capsule move that frame issues.
#include <cmath>

#include <benchmark/benchmark.h>

#include "PropWorld.h"
#include "content/Content.h"
#include "content/Prefabs/VariantPrefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"

namespace {

using namespace engine;

// The variant character's fall: gravity 25, pressed to the floor at 1 m/s while grounded.
constexpr float kGravity = 25.f;
constexpr float kGroundStick = -1.f;

void BM_VariantPlayerFrame(benchmark::State& state) {
    bench::PropWorld world(static_cast<int>(state.range(0)));
    content::RegisterAll();
    GameObject* go = Instantiate(Prefab::Find(content::kVariantPlayerPrefab));
    auto* player = go ? go->GetComponent<variant::Player_Qv>() : nullptr;
    if (!player) {
        state.SkipWithError("no variant player template");
        return;
    }
    player->IsActivated = true;
    world.runtime.Step(bench::kPropFrame);
    float angle = 0.f;
    Vector3 last = go->transform().position();
    double walked = 0.0;
    for (auto _ : state) {
        foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(bench::CircleStick(angle));
        world.runtime.Step(bench::kPropFrame);
        const Vector3 now = go->transform().position();
        walked += std::hypot(now.x - last.x, now.z - last.z);
        last = now;
    }
    state.SetItemsProcessed(state.iterations());
    // Metres a frame, to show the player really walked.
    state.counters["walked_m"] = walked / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VariantPlayerFrame)->Arg(300);

void BM_RawControllerMove(benchmark::State& state) {
    bench::PropWorld world(static_cast<int>(state.range(0)));
    auto& go = GameObject::Create("Capsule");
    auto& capsule = go.AddComponent<CharacterController>();
    capsule.radius = 0.5f;
    capsule.height = 2.f;
    capsule.center = {0.f, 1.f, 0.f};
    world.runtime.Step(bench::kPropFrame);
    float angle = 0.f;
    float fall = 0.f;
    for (auto _ : state) {
        // The move the player issues: 5 m/s along the stick, under gravity, pressed down when grounded.
        const Vector2 stick = bench::CircleStick(angle);
        fall = capsule.isGrounded() ? kGroundStick : fall - kGravity * bench::kPropFrame;
        benchmark::DoNotOptimize(
            capsule.Move(Vector3(stick.x * 5.f, fall, stick.y * 5.f) * bench::kPropFrame));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawControllerMove)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
