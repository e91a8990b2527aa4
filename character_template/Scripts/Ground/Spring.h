#pragma once

#include "character_template/Scripts/Ground/IGroundQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/Scripts/Animations/SpringAnimation.h"

namespace SimpleCharacter {

// A bounce pad: a character landing on it, or resting on it without a jump under way, is thrown up by
// `force`. One throw per touch-down: the frames in which the rising character's probe still touches the
// pad add nothing.
class Spring : public engine::Component, public IGroundQx {
public:
    float force = 15.f;
    engine::Ref<HjExtension::Animation::SpringAnimation> anim;

    void OnCharacterLanded(SimpleCharacterControllerQx& controller) override;
    void OnCharacterStanding(SimpleCharacterControllerQx& controller) override;
    bool IsSkipCharacterLanded(SimpleCharacterControllerQx&) override { return true; }

protected:
    void Start() override;

private:
    void Bounce(SimpleCharacterControllerQx& controller);
};

}  // namespace SimpleCharacter
