#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

// What a ray or shape cast hit. The handles read null once the hit object is destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
    Ref<Collider> collider;
    Ref<Transform> transform;
};

}  // namespace engine
