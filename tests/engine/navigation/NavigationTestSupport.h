#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/BoxCollider.h"

namespace navtest {

// A box that is navigation input.
inline engine::BoxCollider& MakeNavBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                       int area = 0) {
    auto& go = engine::GameObject::Create(name);
    go.transform().SetPosition(center);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    go.AddComponent<engine::NavMeshSource>().area = area;
    return box;
}

// A 30 x 30 floor (top at y = 0) with a wall across x = 0 from z = -8 to z = 8: going from x = -5 to
// x = 5 near z = 0 means walking around either end of it.
inline void BuildWalledFloor() {
    MakeNavBox("Floor", {0.f, -0.5f, 0.f}, {30.f, 1.f, 30.f});
    MakeNavBox("Wall", {0.f, 1.5f, 0.f}, {1.f, 3.f, 16.f});
}

}  // namespace navtest
