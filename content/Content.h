#pragma once

namespace content {

// The name of the scene every launch starts with.
inline constexpr const char* kBootScene = "Boot";
// The scene the conveyor variant starts with.
inline constexpr const char* kVariantBootScene = "VariantBoot";

// Registers every scene, template and start hook of the game. Safe to call more than once.
void RegisterAll();

}  // namespace content
