#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

inline constexpr float kPropFrame = 1.f / 60.f;

// A 100 x 100 floor with `count` crates, pillars and rocks scattered over it, some of them trigger
// volumes a character passes through; the runtime that steps it, with the log silenced.
class PropWorld {
public:
    explicit PropWorld(int count) {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Random::InitState(1);
        auto& floor = engine::GameObject::Create("Floor");
        floor.transform().SetPosition({0.f, -0.5f, 0.f});
        floor.AddComponent<engine::BoxCollider>().SetSize({100.f, 1.f, 100.f});
        for (int i = 0; i < count; ++i) {
            auto& go = engine::GameObject::Create("Prop");
            go.transform().SetPosition(
                {engine::Random::Range(-45.f, 45.f), 0.5f, engine::Random::Range(-45.f, 45.f)});
            switch (i % 3) {
                case 0:
                    go.AddComponent<engine::BoxCollider>().SetSize(
                        {1.f, engine::Random::Range(0.2f, 2.f), 1.f});
                    break;
                case 1:
                    go.AddComponent<engine::CapsuleCollider>().SetRadius(0.4f);
                    break;
                default: {
                    auto& sphere = go.AddComponent<engine::SphereCollider>();
                    sphere.SetRadius(0.6f);
                    sphere.isTrigger = i % 2 == 0;
                    break;
                }
            }
        }
        runtime.Step(kPropFrame);
    }
    ~PropWorld() { engine::Debug::SetSink({}); }

    engine::Runtime runtime;
};

// Walks a wide circle, as a held stick would.
inline engine::Vector2 CircleStick(float& angle) {
    angle += 0.01f;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace bench
