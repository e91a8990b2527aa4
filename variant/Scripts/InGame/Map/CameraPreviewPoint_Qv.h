#pragma once

#include "engine/core/Component.h"

namespace variant {

// A preview spot of a scene: the camera rig follows it from its first frame.
class CameraPreviewPoint_Qv : public engine::Component {
protected:
    void Start() override;
};

}  // namespace variant
