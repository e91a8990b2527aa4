#pragma once

#include "content/Content.h"

namespace content {

// The conveyor variant's scenes, registered beside the live game's under names of their own; the boot
// scene is kVariantBootScene.
void RegisterVariantBootScene();
// The variant's worlds, loaded by each world's `Name`.
void RegisterVariantTownScene();
void RegisterVariantHarbourScene();

}  // namespace content
