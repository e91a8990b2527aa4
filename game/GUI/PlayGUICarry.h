#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The play screens' drop and teleport controls: shown while the player carries a worker he has not yet
// stolen for good.
struct PlayGUICarry {
    static void Show(const engine::Ref<engine::GameObject>& dropButton,
                     const engine::Ref<engine::GameObject>& teleButton);
};

}  // namespace game
