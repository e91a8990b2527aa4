/*
 * Stores a transform's local pose so that it can be captured once and applied later. Values are
 * relative to the parent, so a stored pose moves along with it.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

// A local pose: position, Euler angles in degrees and scale.
struct TransformConfigs {
    engine::Vector3 Position{0.f, 0.f, 0.f};
    engine::Vector3 Angle{0.f, 0.f, 0.f};
    // Scale starts at one, since zero would shrink the object to nothing.
    engine::Vector3 Scale{1.f, 1.f, 1.f};

    void PasteValueTo(engine::Transform& transform) const {
        transform.SetLocalPosition(Position);
        transform.SetLocalEulerAngles(Angle);
        transform.SetLocalScale(Scale);
    }
    void CopyValueFrom(const engine::Transform& transform) {
        Position = transform.localPosition();
        Angle = transform.localEulerAngles();
        Scale = transform.localScale();
    }
};

}  // namespace game
