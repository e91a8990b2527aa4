#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// The day/night counters of the run summary: "nights", the nights begun this run, and "night_events",
// the night-event workers that came onto the field during them.
void StartDayNightTally();
void DescribeDayNight(std::vector<std::pair<std::string, std::string>>& out);

}  // namespace content
