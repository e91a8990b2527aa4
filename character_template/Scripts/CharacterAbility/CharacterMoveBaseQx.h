#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/math/Vector3.h"

namespace SimpleCharacter {

// A movement ability: while valid it writes the controller's move direction (its velocity times
// `moveSpeed`) and hides the later movement abilities of the frame.
class CharacterMoveBaseQx : public CharacterAbilityQx {
public:
    float moveSpeed = 5.f;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Movement; }
    bool IsLock() const override { return IsValid(); }
    virtual bool IsValid() const = 0;
    virtual engine::Vector3 GetMoveVelocity() const = 0;
    void Process() override;
    void SetSpeed(float speed) { moveSpeed = speed; }
};

}  // namespace SimpleCharacter
