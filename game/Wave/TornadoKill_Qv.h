#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A tornado: an unshielded player it catches drops his worker, is put at `target`, thrown away from the
// world's centre and spun, then dies without a revive offer.
class TornadoKill_Qv : public engine::Component, public SimpleCharacter::ICharacterEnterTriggerQx {
public:
    engine::Ref<engine::Transform> target;

    static constexpr float kJumpForce = 30.f;
    static constexpr float kMoveSpeed = 30.f;

    void OnCharacterEnter(engine::CharacterController& character) override;
};

}  // namespace game
