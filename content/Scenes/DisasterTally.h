#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's disasters and bonus-money claims from the moment the boot scene is built.
void StartDisasterTally();
// "waves" and "tornadoes" sent down a path, "bonus_claims" paid by the get-money popup.
void DescribeDisasters(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
