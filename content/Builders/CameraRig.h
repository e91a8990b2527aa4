#pragma once

namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kMainCameraName = "Main Camera";
inline constexpr const char* kCameraRigName = "CameraRig";

// The main camera with its brain blending over a second; it lives for the whole run.
engine::GameObject& BuildMainCamera();

// The main camera with its brain and the rig of two virtual cameras that film the player from behind
// his camera pivot; both live for the whole run. The player's walking is read relative to this camera.
void BuildCameraRig(engine::GameObject* player);

}  // namespace content
