#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's pile collections from the moment the boot scene is built.
void StartHouseTally();
// "seated": workers in the player's house now; "collected": piles collected this run.
void DescribeHouseTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
