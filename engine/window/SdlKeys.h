#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// The engine's key for an SDL scancode; KeyCode::None for keys the game has no name for.
class SdlKeys {
public:
    static KeyCode FromScancode(int scancode);
};

}  // namespace engine
