/*
 * Builds the scene objects that the physics tests share. Each helper creates a fresh GameObject,
 * places it, adds one collider or controller and returns that component by reference; a test
 * reaches the object through it to add Rigidbodies or listeners.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physicstest {

// Size is the full extent along each axis, not half of it: MakeFloor's 1 m thick box centred at y
// = -0.5 has its top at 0.
inline engine::BoxCollider& MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                    int layer = 0, bool trigger = false,
                                    engine::Quaternion rotation = engine::Quaternion::identity) {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPositionAndRotation(position, rotation);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.isTrigger = trigger;
    return box;
}

inline engine::SphereCollider& MakeSphere(const std::string& name, engine::Vector3 position, float radius,
                                          int layer = 0, bool trigger = false) {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(layer);
    go.transform().SetPosition(position);
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.isTrigger = trigger;
    return sphere;
}

// A floor whose top is at y = 0.
inline engine::BoxCollider& MakeFloor() { return MakeBox("Floor", {0.f, -0.5f, 0.f}, {100.f, 1.f, 100.f}); }

// A 2 m capsule of radius 0.5 whose feet are at `feet`.
inline engine::CharacterController& MakeCharacter(engine::Vector3 feet, float stepOffset = 0.4f,
                                                  float slopeLimit = 45.f) {
    auto& go = engine::GameObject::Create("Character");
    go.transform().SetPosition(feet);
    auto& cc = go.AddComponent<engine::CharacterController>();
    // Lifts the capsule's centre 1 m above the transform, so a 2 m capsule ends at the transform's
    // position. Height and radius are not set here, so the component's defaults must stay 2 and
    // 0.5 for this to hold.
    cc.center = {0.f, 1.f, 0.f};
    cc.stepOffset = stepOffset;
    cc.slopeLimit = slopeLimit;
    cc.skinWidth = 0.02f;
    return cc;
}

}  // namespace physicstest
