#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// Appends "seated": the workers in the player's house now.
void DescribeWorkerSeats(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
