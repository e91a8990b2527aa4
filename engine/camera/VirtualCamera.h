#pragma once

#include <cstdint>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

// A camera position the brain on the main camera can take: the enabled one of highest priority is live
// (ties go to the one enabled last). Its pose comes from its follow and look-at targets through the
// ThirdPersonFollow and CameraNoise beside it; without those it keeps its own transform's pose. Only
// the brain's camera moves: the virtual camera's own transform stays where the scene put it.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60.f;  // the lens: full vertical angle, degrees

    CameraPose ComputePose() const;
    // Order in which cameras were last enabled; later wins a priority tie.
    uint64_t enableOrder() const { return enabledAt; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t enabledAt = 0;
};

}  // namespace engine
