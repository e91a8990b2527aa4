#pragma once

#include <memory>

#include "foundation/Scripts/Common/Singleton.h"
#include "game/Data/Level/GameMode.h"

namespace game {

class WorldDataBrk_Qv;

// Holds the world being loaded or played, for everyone else. Loading a world's scene joins it with the
// boot chain; until then the world is set by whoever picks it.
class WorldLoaderBrk_Qv : public foundation::Singleton<WorldLoaderBrk_Qv> {
public:
    bool IsInitialized = false;
    std::shared_ptr<WorldDataBrk_Qv> currentWorld;

    // The current world, or null when there is no loader or no world yet.
    static std::shared_ptr<WorldDataBrk_Qv> CurrentWorld();
    // The current world's mode; `LvMode` (the enumeration's first value) without a world.
    static GameMode CurrentMode();
};

}  // namespace game
