#pragma once

#include <string>

namespace app {

// A name for one run of the program, unique on this machine and sortable by start: the UTC start time
// and a random tail, "20260615-120000-3f9a1c2e".
std::string NewRunId();

}  // namespace app
