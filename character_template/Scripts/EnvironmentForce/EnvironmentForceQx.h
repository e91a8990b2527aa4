#pragma once

#include "character_template/Scripts/Ultilities/VectorMathQx.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace SimpleCharacter {

// An area of the world that pushes a character (through its force ability) while it is inside.
class EnvironmentForceQx : public engine::Component {
public:
    float force = 10.f;
    bool disableGravity = false;

    virtual engine::Vector3 GetForceDirection(engine::Vector3 characterPosition) const = 0;
    // The direction made unit length times `force`; nothing for a (near) zero direction.
    engine::Vector3 GetForce(engine::Vector3 characterPosition) const;
};

}  // namespace SimpleCharacter
