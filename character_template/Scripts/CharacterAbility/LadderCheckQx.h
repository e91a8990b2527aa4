#pragma once

#include "character_template/Scripts/Ultilities/CastConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace SimpleCharacter {

class SimpleCharacterControllerQx;

// Looks for a ladder ahead of the character's visual every frame (a ray cast with `config` from `graphic`,
// or from the character itself without one).
class LadderCheckQx : public engine::Component {
public:
    CastConfig config;
    engine::Ref<engine::Transform> graphic;
    engine::Ref<SimpleCharacterControllerQx> controller;

    engine::Vector3 ladderNormal() const { return normal; }
    bool IsClimbingLadder() const { return climbing; }
    // One probe; Update runs it every frame.
    void Check();

protected:
    void Start() override;
    void Update() override { Check(); }

private:
    engine::Vector3 normal;
    bool climbing = false;
};

}  // namespace SimpleCharacter
