#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

class CharacterControllerTriggerQx;

// Sums the pushes of the force ground under the character and of the force areas it touches into the
// controller's environment force. An area that disables gravity holds the fall at 0 and locks the gravity
// group for the later abilities.
class CharacterForceQx : public CharacterAbilityQx {
public:
    engine::Ref<CharacterControllerTriggerQx> trigger;
    bool needDisableGravity = false;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Gravity; }
    bool IsLock() const override { return needDisableGravity; }
    void Init() override;
    void Process() override;

private:
    engine::Vector3 SumForces();
};

}  // namespace SimpleCharacter
