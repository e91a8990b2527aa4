#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

class LadderCheckQx;

// On a ladder the stick's forward axis drives the vertical speed.
class CharacterClimbLadderQx : public CharacterAbilityQx {
public:
    float climbSpeed = 3.f;
    engine::Ref<LadderCheckQx> ladderCheck;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Gravity; }
    bool IsLock() const override;
    void Init() override;
    void Process() override;
};

}  // namespace SimpleCharacter
