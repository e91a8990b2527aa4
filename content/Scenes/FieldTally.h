#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// The field's counters of the run summary: "picked", the workers the player took this run (its taking
// events sent), and "field", the workers standing free on the field now.
void DescribeField(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
