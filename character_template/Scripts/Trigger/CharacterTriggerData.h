#pragma once

#include "character_template/Scripts/Trigger/ICharacterExitTriggerQx.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace SimpleCharacter {

// One exit target of a dispatcher pass. `component` is the same object as `Trigger`, held weakly so a
// destroyed one is never called.
struct CharacterTriggerData {
    ICharacterExitTriggerQx* Trigger = nullptr;
    int ID = 0;
    engine::Ref<engine::GameObject> AttachMain;
    engine::Ref<engine::Component> component;
};

}  // namespace SimpleCharacter
