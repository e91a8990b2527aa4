#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class CharacterController;
class Collider;
class GameObject;
class Transform;

// A solid collider that a character controller's move ran into, reported to the controller's object.
class ControllerColliderHit {
public:
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    Vector3 moveDirection;
    float moveLength = 0.f;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
