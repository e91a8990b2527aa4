#pragma once

#include "character_template/Scripts/Base/CharacterAbilityQx.h"
#include "character_template/Scripts/CharacterAbility/ClimbConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace SimpleCharacter {

// Ledge climbing: in the air (or also on the ground when allowed) it probes for a flat ledge ahead of and
// above the visual, with room to stand on it, and carries the character up with two tweens while the
// capsule is switched off.
class CharacterClimbQx : public CharacterAbilityQx {
public:
    bool disableIfGrounded = true;
    SimpleCharacter::ClimbConfig ClimbConfig;
    engine::Ref<engine::Transform> graphic;
    engine::Vector3 climbingPoint;
    engine::Event<> OnStartClimb;
    engine::Event<> OnFinishClimb;

    bool IsClimbing() const { return isClimbing; }

    bool IsLock() const override { return false; }
    void Process() override;

private:
    const engine::Transform& Graphic() const { return graphic ? *graphic : transform(); }
    bool ProbeLedge(engine::Vector3& target) const;
    bool ProbeHand(engine::Vector3 origin, engine::Vector3& point) const;
    void Climb();

    bool isClimbing = false;
    engine::Tween climbTween;
};

}  // namespace SimpleCharacter
