#pragma once

#include "character_template/Scripts/EnvironmentForce/EnvironmentForceQx.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

// Pushes along the forward axis of `director` (nothing without one).
class ForceDirectionAreaQx : public EnvironmentForceQx {
public:
    engine::Ref<engine::Transform> director;

    engine::Vector3 GetForceDirection(engine::Vector3) const override {
        return director ? director->forward() : engine::Vector3::zero;
    }
};

}  // namespace SimpleCharacter
