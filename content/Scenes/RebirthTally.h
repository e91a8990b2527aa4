#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's rebirth claims from the moment the boot scene is built.
void StartRebirthTally();
// "rebirths": rebirths claimed this run.
void DescribeRebirthTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
