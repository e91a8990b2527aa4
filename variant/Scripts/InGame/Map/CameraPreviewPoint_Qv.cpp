/*
 * Points the camera rig at this object's transform once, at start; with no rig in place it logs a
 * warning and leaves the camera as it is.
 */
#include "variant/Scripts/InGame/Map/CameraPreviewPoint_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/InGame/Map/VirtualCameraController_Qv.h"

namespace variant {

void CameraPreviewPoint_Qv::Start() {
    engine::Debug::Log("Preview");
    if (VirtualCameraController_Qv* rig = VirtualCameraController_Qv::Ins()) {
        rig->SetCameraFollow(&transform(), false);
    } else {
        engine::Debug::LogWarningFormat("[CameraPreviewPoint] '{}': no camera rig to point here", name());
    }
}

}  // namespace variant
