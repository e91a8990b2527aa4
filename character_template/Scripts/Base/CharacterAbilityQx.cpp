/*
 * Looks up the motion core on the same object before Init, so overrides can use it.
 */
#include "character_template/Scripts/Base/CharacterAbilityQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

namespace SimpleCharacter {

void CharacterAbilityQx::Awake() {
    controller = GetComponent<SimpleCharacterControllerQx>();
    Init();
}

}  // namespace SimpleCharacter
