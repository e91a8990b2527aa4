#pragma once

#include "character_template/Demo/Scripts/Player/DemoCharacterAnimatorQx.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"

namespace SimpleCharacter {
class SimpleCharacterControllerQx;
class LadderCheckQx;
class CharacterJumpQx;
class CharacterClimbQx;
}  // namespace SimpleCharacter

namespace SimpleCharacter::Demo {

// Maps the motion core's state, jumps, ledge climbs and landings onto the demo animator.
class DemoAnimatorControllerQx : public engine::Component {
public:
    engine::Ref<DemoCharacterAnimatorQx> animator;
    engine::Ref<SimpleCharacterControllerQx> controller;
    engine::Ref<LadderCheckQx> ladderCheck;
    engine::Ref<CharacterJumpQx> jumpAbility;
    engine::Ref<CharacterClimbQx> climbAbility;
    float landHardVelocity = -15.f;   // impacts at or below this land hard
    float landNormalVelocity = -6.f;  // at or below this land normally; gentler ones play nothing

    // The state the animator should show now.
    DemoAnimationState TargetState() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool OnLadder() const;
    void RefreshAnimState();
    void OnLanding(const engine::RaycastHit& hit, float minFallVelocity);

    engine::Subscription jumpSubscription;
    engine::Subscription climbSubscription;
    engine::Subscription finishSubscription;
    engine::Subscription groundSubscription;
};

}  // namespace SimpleCharacter::Demo
