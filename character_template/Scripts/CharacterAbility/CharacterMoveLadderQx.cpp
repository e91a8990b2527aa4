/*
 * The velocity joins a push against the ladder's normal with a sideways part from the move input.
 */
#include "character_template/Scripts/CharacterAbility/CharacterMoveLadderQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"
#include "character_template/Scripts/Ultilities/VectorMathQx.h"

namespace SimpleCharacter {

using engine::Vector3;

void CharacterMoveLadderQx::Init() { ladderCheck = GetComponent<LadderCheckQx>(); }

bool CharacterMoveLadderQx::IsValid() const {
    // On the ground the ability is invalid and gives up its lock, so other movement can take over
    // at the foot of a ladder.
    return ladderCheck && ladderCheck->IsClimbingLadder() && controller && !controller->IsGrounded();
}

Vector3 CharacterMoveLadderQx::GetMoveVelocity() const {
    const Vector3 n = ladderCheck ? ladderCheck->ladderNormal() : Vector3::zero;
    const Vector3 side = SafeNormalized(Vector3::Cross(n, Vector3::up));
    const float x = controller ? controller->MoveInput().x : 0.f;
    // With normal (0, 0, -1) the side is +x, so input 1 gives (1, 0, 1).
    return {side.x * x - n.x, -n.y, side.z * x - n.z};
}

}  // namespace SimpleCharacter
