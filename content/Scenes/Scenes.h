#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"

namespace content {

// One register function a scene, each in content/Scenes/<SceneName>.cpp.
void RegisterBootScene();
// The worlds' scenes, loaded by each world's `Name`.
void RegisterLavaWorldScene();
void RegisterJumpWorldScene();
void RegisterRollerWorldScene();
// The motion-controller template's sample: ground, a ledge, a ladder, a spring, force areas, a 2D zone,
// a moving platform and the demo character at the origin.
void RegisterCharacterTemplateDemoScene();

// What the boot scene's managers report for the program's progress and summary lines.
std::vector<std::pair<std::string, std::string>> DescribeBootScene(const RunTally& tally);

}  // namespace content
