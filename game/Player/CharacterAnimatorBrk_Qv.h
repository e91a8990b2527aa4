#pragma once

#include <array>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Scripts/Animations/AnimationEventTrigger.h"
#include "game/Player/ActionType.h"
#include "game/Player/AnimationState.h"
#include "game/Player/CarryType.h"
#include "game/Player/LandingType.h"
#include "game/Player/VehicleType.h"

namespace game {

// Drives a character model's animation controller through its named parameters and runs timed actions
// whose hit moment is the clip's "Action" event. Every trigger it fires clears the others first, so at
// most one is ever pending.
class CharacterAnimatorBrk_Qv : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Seconds of each action, by ActionType value.
    static constexpr std::array<float, 4> actionTime{0.9f, 1.f, 0.8f, 1.f};

    engine::Ref<engine::Animator> animator;
    engine::Ref<foundation::AnimationEventTrigger> eventTrigger;
    AnimationState CurrentState = AnimationState::Locomotion;
    CarryType CarryingType = CarryType::None;
    float moveVect = 0.f;
    float targetMoveVect = 0.f;
    int moveSpeedId = 0;
    int climbId = 0;
    int changeStateId = 0;
    int stateId = 0;
    int landingTypeId = 0;
    int landingId = 0;
    int vehicleTypeId = 0;
    int jumpId = 0;
    int actionId = 0;
    int actionTypeId = 0;
    int carryTypeId = 0;
    int dieTypeId = 0;
    bool refreshState = false;
    Callback OnActionTriggered;
    ActionType actioningType = ActionType::Attack;
    bool IsDoingAction = false;
    bool IsInActionAnimation = false;

    void ChangeState(AnimationState state);
    void SwitchState(AnimationState state);
    void SetState(AnimationState state);
    void SetTrigger(int id);
    void RefreshState() { refreshState = true; }
    void ChangeVehicle(VehicleType type);
    void ChangeCarryType(CarryType type);
    void Landing(LandingType type);
    void Jump();
    void Climb();
    void Action(ActionType type, Callback onStart, Callback callback, Callback finish);
    void TriggerActionEvent();
    void TriggerStartActionEvent() {}
    void CancelAction();
    void SetMoveSpeed(float speed);
    void SetTargetSpeed(float speed) { targetMoveVect = speed; }
    void UpdateMoveVect();
    void SetSpeed(float speed);
    void SetUnscale(bool unscaled);

    // The duration of an action type; a value outside the table takes the longest entry.
    static float ActionTimeOf(ActionType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine IEAction(ActionType type, Callback onStart, Callback finish);
    void SetInt(int id, int value);

    foundation::Observer::Callback actionEvent;
    foundation::Observer::Callback startActionEvent;
};

}  // namespace game
