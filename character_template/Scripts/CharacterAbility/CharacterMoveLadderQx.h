#pragma once

#include "character_template/Scripts/CharacterAbility/CharacterMoveBaseQx.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

class LadderCheckQx;

// On a ladder and off the ground: presses into the ladder and moves sideways along it.
class CharacterMoveLadderQx : public CharacterMoveBaseQx {
public:
    engine::Ref<LadderCheckQx> ladderCheck;

    void Init() override;
    bool IsValid() const override;
    engine::Vector3 GetMoveVelocity() const override;
};

}  // namespace SimpleCharacter
