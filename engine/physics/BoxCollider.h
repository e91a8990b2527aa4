#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size`, centred on `center` in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1.f, 1.f, 1.f};

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;
};

}  // namespace engine
