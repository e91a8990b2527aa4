#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Follows one roller-world stat (speed or jump) for the player: its current value and its saved level.
class StatsListener : public engine::Component {
public:
    std::string statsID;  // the stat followed, set on the template
    float value = 0.f;

    std::string LevelKey() const { return "stats_level_" + statsID; }
    // Read from the store on every call.
    int GetLevel() const;
};

}  // namespace game
