/*
 * A single ray cast per check decides whether a ladder is ahead and supplies the surface normal.
 */
#include "character_template/Scripts/CharacterAbility/LadderCheckQx.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"
#include "character_template/Scripts/Ultilities/CastExtensionQx.h"

namespace SimpleCharacter {

void LadderCheckQx::Start() { controller = GetComponent<SimpleCharacterControllerQx>(); }

void LadderCheckQx::Check() {
    const engine::Transform& from = graphic ? *graphic : transform();
    const CastResultData result = CastExtensionQx::RayCast(from, config);
    climbing = result.IsHit;
    // A miss keeps the last normal, so it describes a current ladder only while IsClimbingLadder
    // is true.
    if (result.IsHit) normal = result.Hit.normal;
}

}  // namespace SimpleCharacter
