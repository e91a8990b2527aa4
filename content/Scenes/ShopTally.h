#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Counts this run's daily claims and skin purchases from the moment the boot scene is built.
void StartShopTally();
// "daily_claimed": calendar days claimed this run; "skins_bought": skins owned this run.
void DescribeShopTally(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
