#pragma once

#include <string>
#include <utility>
#include <vector>

namespace content {

// The name of the scene every launch starts with.
inline constexpr const char* kBootScene = "Boot";
// The scene the conveyor variant starts with.
inline constexpr const char* kVariantBootScene = "VariantBoot";

// Registers every scene, template and start hook of the game. Safe to call more than once.
void RegisterAll();

// What the program measures of a run from outside the game.
struct RunTally {
    double walkedMetres = 0.0;    // the player's walk over the ground this run
    float playTimeAtStart = 0.f;  // the saved play time when the run began
};

// What the current run has done so far, as (label, value) pairs for the program's progress and summary.
std::vector<std::pair<std::string, std::string>> DescribeRun(const RunTally& tally = {});

}  // namespace content
