/*
 * A valid ability sends its scaled velocity to the controller; an invalid one writes nothing,
 * leaving the earlier value in place.
 */
#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

namespace SimpleCharacter {

void CharacterMoveBaseQx::Process() {
    if (IsValid() && controller) controller->UpdateMoveVelocity(GetMoveVelocity() * moveSpeed);
}

}  // namespace SimpleCharacter
