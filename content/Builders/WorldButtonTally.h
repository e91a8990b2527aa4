#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Watches, for the run's progress and summary, the player's house locks and the strength levels the
// current world gains; it lives on a boot-scene object for the whole run.
void BuildWorldButtonTally();
// Appends "house_locks" and "strength_bought".
void DescribeWorldButtons(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
