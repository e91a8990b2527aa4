#pragma once

#include "character_template/Demo/Scripts/Player/DemoAnimationState.h"
#include "character_template/Demo/Scripts/Player/LandingType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace SimpleCharacter::Demo {

// The demo character's animator parameters: strafe blend, state number and its change trigger, and the
// jump, climb and landing triggers. While an action plays, jumps and landings leave the animator alone.
class DemoCharacterAnimatorQx : public engine::Component {
public:
    static constexpr float changeMoveSpeed = 5.f;

    engine::Ref<engine::Animator> animator;
    engine::Vector2 strafe;
    engine::Vector2 targetStrafe;
    int strafeXKeyhash = 0;
    int strafeYKeyhash = 0;
    int climbKeyHash = 0;
    int changeStateKeyHash = 0;
    int stateKeyHash = 0;
    int landingTypeKeyHash = 0;
    int landingKeyHash = 0;
    int jumpKH = 0;
    bool refreshState = false;

    DemoAnimationState CurrentState() const { return currentState; }
    bool IsDoingAction() const { return isDoingAction; }
    void SetDoingAction(bool value) { isDoingAction = value; }
    bool IsCollecting() const { return isCollecting; }

    void ChangeState(DemoAnimationState state);
    void SwitchState(DemoAnimationState state);
    void SetState(DemoAnimationState state);
    void RefreshState() { refreshState = true; }
    // Clears the landing, state-change, jump and climb triggers, then sets this one.
    void SetTrigger(int hash);
    void ResetAllTrigger();
    void Jump();
    void Climb() { SetTrigger(climbKeyHash); }
    void Landing(LandingType type);
    void SetStrafe(float x, float y) { targetStrafe = engine::Vector2(x, y); }
    void SetSpeed(float speed);
    void SetUnscale(bool unscaled);

protected:
    void Awake() override;
    void OnEnable() override { isDoingAction = false; }
    void Update() override;

private:
    DemoAnimationState currentState = DemoAnimationState::Locomotion;
    bool isDoingAction = false;
    bool isCollecting = false;
};

}  // namespace SimpleCharacter::Demo
