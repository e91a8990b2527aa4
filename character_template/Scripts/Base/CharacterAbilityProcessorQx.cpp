/*
 * Walks a character's abilities in list order, skipping those that are gone, disabled or in a
 * group locked earlier in the same pass. List order is therefore priority within a group.
 */
#include "character_template/Scripts/Base/CharacterAbilityProcessorQx.h"

#include <algorithm>

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

namespace SimpleCharacter {

CharacterAbilityProcessorQx::CharacterAbilityProcessorQx(SimpleCharacterControllerQx& owner,
                                                         const std::vector<CharacterAbilityQx*>& list)
    : abilities(list.begin(), list.end()), controller(&owner) {}

void CharacterAbilityProcessorQx::Process() {
    if (!controller || !controller->IsActivated()) return;
    lockGroupIDs.clear();
    for (const auto& ref : abilities) {
        // An ability that switched the controller off ends the pass: nothing more writes into it.
        if (!controller->IsActivated()) return;
        CharacterAbilityQx* ability = ref.get();
        if (!ability || !ability->enabled()) continue;
        const std::string_view group = ability->GroupID();
        if (!group.empty() &&
            std::find(lockGroupIDs.begin(), lockGroupIDs.end(), group) != lockGroupIDs.end())
            continue;
        ability->Process();
        // Asked after Process, so the answer can reflect what the ability just did. A lock on
        // Movement hides later Movement abilities, while Gravity ones still run.
        if (!group.empty() && ability->IsLock()) lockGroupIDs.push_back(group);
    }
}

}  // namespace SimpleCharacter
