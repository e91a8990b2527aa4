/*
 * Passes character enter and exit on to a toggler group, and closes the group when the trigger
 * wakes.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/TogglerTriggerBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace game {

void TogglerTriggerBrk_Qv::Awake() {
    // An empty `finish` is allowed; nothing here waits for the group.
    if (auto* g = Group()) g->Close({});
}

void TogglerTriggerBrk_Qv::OnCharacterEnter(engine::CharacterController&) {
    if (auto* g = Group()) g->Open();
}

void TogglerTriggerBrk_Qv::OnCharacterExit(engine::CharacterController&) {
    if (auto* g = Group()) g->Close({});
}

TogglerGroup_Qv* TogglerTriggerBrk_Qv::Group() {
    if (group) return group.get();
    // Enter and exit can come often, so the warning is logged once per trigger.
    if (!warnedMissing) {
        warnedMissing = true;
        engine::Debug::LogWarning("[TogglerTrigger] " + gameObject().name() + " has no toggler group");
    }
    return nullptr;
}

}  // namespace game
