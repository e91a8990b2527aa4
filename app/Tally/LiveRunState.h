#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/Tally/RunTally.h"

namespace app {

// What a person checks of the live game as it stands: the levels bought, what the player owns and who
// sits in his house (the summary file's details), and where the player, his way home and the nearest
// field worker are (the report lines). It reads the game and keeps nothing.
class LiveRunState {
public:
    static nlohmann::ordered_json Details();
    static RunTally::Labels Whereabouts();
};

}  // namespace app
