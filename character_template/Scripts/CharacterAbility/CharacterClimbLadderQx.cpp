/*
 * While the ladder check reports a ladder, the ability locks and sets the vertical speed; without
 * that component it does nothing.
 */
#include "character_template/Scripts/CharacterAbility/CharacterClimbLadderQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"

namespace SimpleCharacter {

void CharacterClimbLadderQx::Init() { ladderCheck = GetComponent<LadderCheckQx>(); }

bool CharacterClimbLadderQx::IsLock() const { return ladderCheck && ladderCheck->IsClimbingLadder(); }

void CharacterClimbLadderQx::Process() {
    // Input 0 gives speed 0, and input 0.5 at climbSpeed 3 gives 1.5.
    if (controller && IsLock()) controller->SetFallVelocity(controller->MoveInput().y * climbSpeed);
}

}  // namespace SimpleCharacter
