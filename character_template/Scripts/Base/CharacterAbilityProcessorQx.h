#pragma once

#include <string_view>
#include <vector>

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

class SimpleCharacterControllerQx;

// Runs a character's abilities in order under the group locks of one frame.
class CharacterAbilityProcessorQx {
public:
    CharacterAbilityProcessorQx() = default;
    CharacterAbilityProcessorQx(SimpleCharacterControllerQx& controller,
                                const std::vector<CharacterAbilityQx*>& abilities);

    void Process();
    const std::vector<engine::Ref<CharacterAbilityQx>>& Abilities() const { return abilities; }

private:
    std::vector<engine::Ref<CharacterAbilityQx>> abilities;
    SimpleCharacterControllerQx* controller = nullptr;  // the owner
    std::vector<std::string_view> lockGroupIDs;
};

}  // namespace SimpleCharacter
