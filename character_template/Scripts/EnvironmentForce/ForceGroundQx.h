#pragma once

#include "character_template/Scripts/EnvironmentForce/EnvironmentForceQx.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

// Ground that pushes the character standing on it: away from its own centre, or along `director`.
class ForceGroundQx : public EnvironmentForceQx {
public:
    bool pushFromCenter = false;
    engine::Ref<engine::Transform> director;

    engine::Vector3 GetForceDirection(engine::Vector3 characterPosition) const override {
        if (pushFromCenter) return SafeNormalized(characterPosition - transform().position());
        return director ? director->forward() : engine::Vector3::zero;
    }
};

}  // namespace SimpleCharacter
