#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"

namespace SimpleCharacter {

// Holding "Jump" while falling faster than the glide speed caps the fall at it, for `maxTime` seconds an
// airborne phase.
class CharacterGlideQx : public CharacterAbilityQx {
public:
    float maxTime = 2.f;
    float glideGravity = -2.f;
    float timeGlide = 0.f;
    engine::InputAction* jumpAction = nullptr;

    static inline engine::Event<float, float> OnUpdateGlideTime;

    bool IsGliding() const { return isGliding; }
    float GlidingFill() const;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Gravity; }
    bool IsLock() const override { return isGliding; }
    void Init() override;
    void Process() override;

private:
    bool isGliding = false;
};

}  // namespace SimpleCharacter
