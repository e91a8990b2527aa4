#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "character_template/Scripts/Base/EventVariableTqoQx.h"
#include "engine/core/Event.h"
#include "engine/input/InputAction.h"

namespace SimpleCharacter {

// Jumps on "Jump", up to `maxJumpCount` times before the next grounded frame. Walking off an edge uses
// none of them, so a character that did not jump still has all its jumps in the air.
class CharacterJumpQx : public CharacterAbilityQx {
public:
    int maxJumpCount = 2;
    float jumpForce = 8.f;
    EventVariableTqoQx<int> jumpCountVar;
    engine::InputAction* jumpAction = nullptr;  // the project's action, owned by the input service
    engine::Event<> OnStartJump;

    static inline engine::Event<int> OnUpdateMaxJumpCount;
    static inline engine::Event<int, int> OnUpdateJumpCount;

    std::string_view GroupID() const override { return AbilityGroupNameQx::Gravity; }
    bool IsLock() const override { return false; }
    void Init() override;
    void Process() override;

    void Jump();
    // A jump that ignores the count (the counter may pass the maximum).
    void SuperJump();
    void SetJumpForce(float force) { jumpForce = force; }
    void SetMaxJump(int count);

private:
    bool CanJump() const;
    void DoJump();
    engine::Subscription countSubscription;
};

}  // namespace SimpleCharacter
