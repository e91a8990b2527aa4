#include "character_template/Scripts/Ground/Spring.h"

#include "character_template/Scripts/Base/SimpleCharacterControllerQx.h"

namespace SimpleCharacter {

void Spring::Start() { anim = GetComponent<HjExtension::Animation::SpringAnimation>(); }

void Spring::OnCharacterLanded(SimpleCharacterControllerQx& controller) { Bounce(controller); }

void Spring::OnCharacterStanding(SimpleCharacterControllerQx& controller) {
    // The landing hook already threw it this frame (it is jumping), and while it rises it is not grounded.
    if (controller.IsGrounded() && !controller.IsJumping()) Bounce(controller);
}

void Spring::Bounce(SimpleCharacterControllerQx& controller) {
    controller.Jump(force);
    if (anim) anim->Play();
}

}  // namespace SimpleCharacter
