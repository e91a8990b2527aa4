#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// A flat square of ground with its top at y = 0, `size` metres a side: enough to stand a world on.
inline engine::GameObject& BuildGround(float size = 100.f) {
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    auto& box = ground.AddComponent<engine::BoxCollider>();
    box.size = engine::Vector3(size, 1.f, size);
    box.center = engine::Vector3(0.f, -0.5f, 0.f);
    ground.AddComponent<engine::MeshRenderer>();
    return ground;
}

}  // namespace content
