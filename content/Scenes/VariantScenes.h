#pragma once

namespace content {

// The conveyor variant's scenes, registered beside the live game's under names of their own.
inline constexpr const char* kVariantBootScene = "VariantBoot";
void RegisterVariantBootScene();
// The variant's worlds, loaded by each world's `Name`.
void RegisterVariantTownScene();
void RegisterVariantHarbourScene();

}  // namespace content
