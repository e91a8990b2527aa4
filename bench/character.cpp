// One frame of the template's demo character (ground probe, abilities, trigger pass, animator driver)
// among 300 colliders, beside the raw capsule move that frame issues.
#include <cmath>

#include <benchmark/benchmark.h>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "content/Scenes/CharacterTemplateDemo.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/Scripts/GUI/Joystick/ControlPositionJoyStick.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;

// A 100 x 100 floor with `count` crates, pillars and rocks scattered over it, some of them trigger
// volumes the character passes through.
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
                default: {
                    auto& sphere = go.AddComponent<SphereCollider>();
                    sphere.SetRadius(0.6f);
                    sphere.isTrigger = i % 2 == 0;
                    break;
                }
            }
        }
        runtime.Step(kFrame);
    }
    ~World() { Debug::SetSink({}); }

    Runtime runtime;
};

// Walks a wide circle, as a held stick would.
Vector2 Stick(float& angle) {
    angle += 0.01f;
    return {std::cos(angle), std::sin(angle)};
}

void BM_CharacterFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    content::BuildTemplateDemoCharacter({0.f, 0.f, 0.f});
    world.runtime.Step(kFrame);
    float angle = 0.f;
    for (auto _ : state) {
        foundation::ControlPositionJoyStick::OnChangeMoveInput.Invoke(Stick(angle));
        world.runtime.Step(kFrame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CharacterFrame)->Arg(300);

void BM_RawControllerMove(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)));
    auto& go = GameObject::Create("Capsule");
    auto& capsule = go.AddComponent<CharacterController>();
    capsule.center = {0.f, 1.f, 0.f};
    world.runtime.Step(kFrame);
    float angle = 0.f;
    float fall = 0.f;
    for (auto _ : state) {
        // The move the character issues: 5 m/s along the stick, under gravity, pressed down when grounded.
        const Vector2 stick = Stick(angle);
        fall = capsule.isGrounded() ? -1.f : fall - 20.f * kFrame;
        benchmark::DoNotOptimize(capsule.Move(Vector3(stick.x * 5.f, fall, stick.y * 5.f) * kFrame));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawControllerMove)->Arg(300);

}  // namespace

BENCHMARK_MAIN();
