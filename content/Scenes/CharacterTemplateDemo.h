#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace content {

inline constexpr const char* kCharacterTemplateDemoScene = "CharacterTemplateDemo";
// Layers of the template's sample: the character's own, which none of its probes look at, and ladders.
inline constexpr int kTemplateCharacterLayer = 8;
inline constexpr int kTemplateLadderLayer = 9;

// The demo character with its foot at `feet`, facing +z: capsule, abilities in processing order, motion
// core, trigger dispatcher, animator driver and visual rotator. Its visual is the child "Graphic".
engine::GameObject& BuildTemplateDemoCharacter(engine::Vector3 feet);

}  // namespace content
