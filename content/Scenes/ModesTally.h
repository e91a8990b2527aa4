#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's bought upgrades of the jump and roller worlds (jump and speed levels, stat levels)
// from the moment the boot scene is built.
void StartModesTally();
// "upgrades_bought": the purchases counted.
void DescribeModesTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
