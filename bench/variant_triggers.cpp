// The conveyor player's trigger manager, one check a frame while the player walks a circle among trigger
// objects (enter and exit areas, some with a stay implementer too), beside the raw capsule overlap the
// check issues, from the same places.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerStayTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerArea_Qv.h"
#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60.f;

// What a steal trigger does each frame the player stands in it: next to nothing.
class StayCounter : public Component, public variant::IPlayerStayTrigger_Qv {
public:
    int stays = 0;
    void OnPlayerStay(variant::Player_Qv&) override { ++stays; }
};

// A 30 x 30 floor with `count` trigger boxes of 1 to 3 m scattered over it, each an area the player's
// manager tells of enter and exit, every third one also of stays; and the player, a capsule 2 high.
class Field {
public:
    explicit Field(int count) {
        Debug::SetSink([](LogLevel, std::string_view) {});
        Random::InitState(1);
        auto& floor = GameObject::Create("Floor");
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<BoxCollider>().SetSize({30.f, 1.f, 30.f});
        for (int i = 0; i < count; ++i) {
            auto& go = GameObject::Create("Area");
            const float size = Random::Range(1.f, 3.f);
            go.transform().SetPosition({Random::Range(-14.f, 14.f), 1.f, Random::Range(-14.f, 14.f)});
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize({size, 2.f, size});
            box.isTrigger = true;
            go.AddComponent<variant::PlayerTriggerArea_Qv>();
            if (i % 3 == 0) go.AddComponent<StayCounter>();
        }
        auto& player = GameObject::Create("Player");
        body = &player.transform();
        capsule = &player.AddComponent<CharacterController>();
        capsule->center = {0.f, 1.f, 0.f};
        manager = &player.AddComponent<variant::PlayerTriggerManager_Qv>();
        manager->player = player.AddComponent<variant::Player_Qv>();
        manager->controller = capsule;
        runtime.Step(kFrame);
    }
    ~Field() { Debug::SetSink({}); }

    // A circle of 10 m at 5 m/s, a frame a step.
    void Walk() {
        angle += 0.5f * kFrame;
        body->SetPosition({std::cos(angle) * 10.f, 0.f, std::sin(angle) * 10.f});
    }

    Runtime runtime;
    Transform* body = nullptr;
    CharacterController* capsule = nullptr;
    variant::PlayerTriggerManager_Qv* manager = nullptr;
    float angle = 0.f;
};

void BM_TriggerManagerCheck(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    size_t touched = 0;
    for (auto _ : state) {
        field.Walk();
        field.manager->Check();
        touched += field.manager->stayingIds.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["touched"] = benchmark::Counter(static_cast<double>(touched) / state.iterations());
}
BENCHMARK(BM_TriggerManagerCheck)->Arg(50)->Arg(500);

void BM_RawCapsuleOverlap(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    size_t touched = 0;
    for (auto _ : state) {
        field.Walk();
        // The query of a check: from the capsule's centre one height up, every layer, triggers included.
        const Vector3 bottom = field.body->position() + field.capsule->center;
        const std::vector<Collider*> hits = Physics::OverlapCapsule(
            bottom, bottom + Vector3(0.f, field.capsule->height, 0.f), field.capsule->radius,
            Physics::AllLayers, QueryTriggerInteraction::Collide);
        touched += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["touched"] = benchmark::Counter(static_cast<double>(touched) / state.iterations());
}
BENCHMARK(BM_RawCapsuleOverlap)->Arg(50)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
