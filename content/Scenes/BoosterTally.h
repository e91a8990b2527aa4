#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's timed booster uses from the moment the boot scene is built.
void StartBoosterTally();
// "boosters_used": timed uses started this run, from the HUD or an accepted offer.
void DescribeBoosterTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
