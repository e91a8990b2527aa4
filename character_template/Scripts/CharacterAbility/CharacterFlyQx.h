#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/input/InputAction.h"

namespace SimpleCharacter {

// Flight without gravity: "Up" and "Down" steer the vertical speed, eased toward its target.
// With a keyboard (--dev), V+1 starts flying and V+2 stops.
class CharacterFlyQx : public CharacterAbilityQx {
public:
    float lerpSpeed = 5.f;
    float velocity = 5.f;
    float flyVelocity = 0.f;
    float targetFlyVelocity = 0.f;
    engine::InputAction* downAction = nullptr;
    engine::InputAction* upAction = nullptr;
    bool IsFlying = false;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Gravity; }
    bool IsLock() const override { return IsFlying; }
    void Init() override;
    void Process() override;

protected:
    void Update() override;
};

}  // namespace SimpleCharacter
