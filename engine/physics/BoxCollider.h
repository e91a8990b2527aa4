#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size`, centred on `center` in the object's space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return boxCenter; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return boxSize; }
    void SetSize(Vector3 value);

    void AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const override;
    detail::ColliderShape Shape() const override;

private:
    Vector3 boxCenter;
    Vector3 boxSize{1.f, 1.f, 1.f};
};

}  // namespace engine
