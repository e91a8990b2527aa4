#pragma once

#include <memory>
#include <string>

#include "game/Data/Level/GameMode.h"

namespace game {

class WorldDataBrk_Qv;

// The world being loaded or played, and its mode, for code that need not know who loads worlds: data
// records, gameplay and screens read it here. The world loader is its source and names itself when it is
// created; before that, and without a loader, there is no world.
class CurrentWorld {
public:
    using Source = std::shared_ptr<WorldDataBrk_Qv> (*)();

    // The current world, or null.
    static std::shared_ptr<WorldDataBrk_Qv> Get();
    // The current world's mode; `LvMode` (the enumeration's first value) without a world.
    static GameMode Mode();
    // The mode's name, which most analytics events carry as "mode".
    static std::string ModeName() { return std::string(ToString(Mode())); }

    static void SetSource(Source value) { source = value; }

private:
    static inline Source source = nullptr;
};

}  // namespace game
