/*
 * Scales whatever direction the subclass gives to length `force`: (0, 0, 5) with a force of 10
 * becomes (0, 0, 10).
 */
#include "character_template/Scripts/EnvironmentForce/EnvironmentForceQx.h"

namespace SimpleCharacter {

engine::Vector3 EnvironmentForceQx::GetForce(engine::Vector3 characterPosition) const {
    return SafeNormalized(GetForceDirection(characterPosition)) * force;
}

}  // namespace SimpleCharacter
