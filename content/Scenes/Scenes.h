#pragma once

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

}  // namespace content
