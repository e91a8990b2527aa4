#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// A small scene that proves the loop: wanderers moved by routines, spinners moved by Update, and a clock
// that saves its ticks to the preference store.
void RegisterBootScene();
std::vector<std::pair<std::string, std::string>> DescribeBootScene();

}  // namespace content
