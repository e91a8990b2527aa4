#pragma once

namespace content {

// The name of the scene every launch starts with.
inline constexpr const char* kBootScene = "Boot";

// Registers every scene, template and start hook of the game. Safe to call more than once.
void RegisterAll();

}  // namespace content
