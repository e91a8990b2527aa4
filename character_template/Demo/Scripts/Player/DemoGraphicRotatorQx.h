#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {
class SimpleCharacterControllerQx;
class CharacterRotatorQx;
class LadderCheckQx;
}  // namespace SimpleCharacter

namespace SimpleCharacter::Demo {

// Turns the demo character's visual toward its move direction, or into the ladder it climbs. With a
// keyboard (--dev), F+1, F+2 and F+3 set the time scale to 0.1, 1 and 5.
class DemoGraphicRotatorQx : public engine::Component {
public:
    engine::Ref<SimpleCharacterControllerQx> controller;
    engine::Ref<CharacterRotatorQx> rotator;
    engine::Ref<LadderCheckQx> ladderCheck;

protected:
    void Update() override;
};

}  // namespace SimpleCharacter::Demo
