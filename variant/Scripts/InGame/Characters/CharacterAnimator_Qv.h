#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "variant/Scripts/InGame/Characters/ActionType.h"
#include "variant/Scripts/InGame/Characters/AnimationState.h"
#include "variant/Scripts/InGame/Characters/CarryType.h"
#include "variant/Scripts/InGame/Characters/LandingType.h"
#include "variant/Scripts/InGame/Characters/VehicleType.h"

namespace variant {

// Drives a character model's animation controller through its named parameters and runs timed actions,
// whose hit is the clip's "Action" event. Every trigger it sets clears the others first. During an action
// a state change writes "State" without its trigger, and landings and jumps are not shown.
class CharacterAnimator_Qv : public engine::Component {
public:
    using Callback = std::function<void()>;

    std::vector<float> actionTime{0.6f, 1.f, 0.8f, 1.f};  // seconds, by ActionType
    engine::Ref<engine::Animator> animator;
    engine::Ref<foundation::AnimationEventTrigger> eventTrigger;
    AnimationState CurrentState = AnimationState::Locomotion;
    CarryType CarryingType = CarryType::None;
    float moveVect = 0.f;
    float targetMoveVect = 0.f;
    bool refreshState = false;  // the next ChangeState switches even to the same state
    Callback OnActionTriggered;
    ActionType actioningType = ActionType::Attack;
    bool IsDoingAction = false;
    bool IsInActionAnimation = false;
    VehicleType vehicleType = VehicleType::Foot;

    void ChangeState(AnimationState state);
    void SwitchState(AnimationState state);
    void SetState(AnimationState state);
    void RefreshState() { refreshState = true; }
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);
    void SetTrigger(int hash);
    void ResetAllTrigger();
    void Landing(LandingType type);
    void Jump();
    void Climb() { SetTrigger(climbHash); }
    // Ignored while another action runs. `callback` runs at each "Action" event of the clip.
    void Action(ActionType type, Callback onStart, Callback callback, Callback finish);
    // Ends the running action without its finish; the next ChangeState switches.
    void CancelAction();
    void SetMoveSpeed(float speed) { targetMoveVect = speed; }
    void SetSpeed(float speed);
    void SetUnscale(bool unscaled);
    // The duration of an action type; a type the list has no entry for takes its longest one.
    float ActionTimeOf(ActionType type) const;

protected:
    void Awake() override;
    void OnEnable() override { IsDoingAction = false; }
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IEAction(ActionType type, Callback onStart, Callback finish);
    void SetInt(int hash, int value);

    int moveSpeedHash = 0;
    int stateHash = 0;
    int dieTypeHash = 0;
    int changeStateHash = 0;
    int landingTypeHash = 0;
    int landingHash = 0;
    int vehicleTypeHash = 0;
    int carryTypeHash = 0;
    int jumpHash = 0;
    int climbHash = 0;
    int actionTypeHash = 0;
    int actionHash = 0;
    engine::Coroutine actionRoutine;
    foundation::Observer::Callback actionEvent;
    foundation::Observer::Callback startActionEvent;
};

}  // namespace variant
