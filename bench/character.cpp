// One frame of the template's demo character (ground probe, abilities, trigger pass, animator driver)
// among 300 colliders, beside the raw capsule move that frame issues.
#include <benchmark/benchmark.h>

#include "PropWorld.h"
#include "content/Scenes/CharacterTemplateDemo.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

namespace {

using namespace engine;

void BM_CharacterFrame(benchmark::State& state) {
    bench::PropWorld world(static_cast<int>(state.range(0)));
    content::BuildTemplateDemoCharacter({0.f, 0.f, 0.f});
    world.runtime.Step(bench::kPropFrame);
    float angle = 0.f;
    for (auto _ : state) {
        foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(bench::CircleStick(angle));
        world.runtime.Step(bench::kPropFrame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharacterFrame)->Arg(300);

void BM_RawControllerMove(benchmark::State& state) {
    bench::PropWorld world(static_cast<int>(state.range(0)));
    auto& go = GameObject::Create("Capsule");
    auto& capsule = go.AddComponent<CharacterController>();
    capsule.center = {0.f, 1.f, 0.f};
    world.runtime.Step(bench::kPropFrame);
    float angle = 0.f;
    float fall = 0.f;
    for (auto _ : state) {
        // The move the character issues: 5 m/s along the stick, under gravity, pressed down when grounded.
        const Vector2 stick = bench::CircleStick(angle);
        fall = capsule.isGrounded() ? -1.f : fall - 20.f * bench::kPropFrame;
        benchmark::DoNotOptimize(
            capsule.Move(Vector3(stick.x * 5.f, fall, stick.y * 5.f) * bench::kPropFrame));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawControllerMove)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
