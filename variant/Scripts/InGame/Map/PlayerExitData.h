#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/InGame/Map/IPlayerExitTrigger_Qv.h"

namespace variant {

// One exit implementer touched in a check. It counts only while its object still exists; `component` is
// the implementer itself, held weakly, so one destroyed on a living object is not called either.
struct PlayerExitData {
    IPlayerExitTrigger_Qv* Trigger = nullptr;
    int ID = 0;
    engine::Ref<engine::GameObject> AttachMain;
    engine::Ref<engine::Component> component;
};

}  // namespace variant
