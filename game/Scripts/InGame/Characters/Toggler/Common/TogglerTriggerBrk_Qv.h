/*
 * Declares a trigger that drives a toggler group from characters entering and leaving. It holds no
 * open or closed state of its own: each event is passed straight to the group.
 */
#pragma once

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// Opens its group while a character stands in its volume; the group starts closed.
class TogglerTriggerBrk_Qv : public engine::Component,
                             public SimpleCharacter::ICharacterEnterTriggerQx,
                             public SimpleCharacter::ICharacterExitTriggerQx {
public:
    // May be unset; the trigger then logs a warning and ignores its events.
    engine::Ref<TogglerGroup_Qv> group;

    void OnCharacterEnter(engine::CharacterController& character) override;
    void OnCharacterExit(engine::CharacterController& character) override;

protected:
    void Awake() override;

private:
    // Returns null without a group, so callers must check the result.
    TogglerGroup_Qv* Group();
    bool warnedMissing = false;
};

}  // namespace game
