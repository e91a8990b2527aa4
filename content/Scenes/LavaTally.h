#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's lava cycles, deaths, revives and speed levels bought from the boot on.
void StartLavaTally();
// "lava_rises", "deaths" (every "kill_player" sent), "revives" (revive videos rewarded) and
// "speed_bought" (lava-world speed levels gained).
void DescribeLavaTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
