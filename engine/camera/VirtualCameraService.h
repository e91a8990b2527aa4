#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class CameraBrain;
class VirtualCamera;

// After LateUpdate, when every target has moved: lets each brain pick the live virtual camera and
// blend to it.
class VirtualCameraService : public RuntimeService {
public:
    uint64_t AddCamera(VirtualCamera& camera);
    void RemoveCamera(const VirtualCamera& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(const CameraBrain& brain);
    // The enabled camera of highest priority, the last enabled of equals; null without one.
    VirtualCamera* Pick() const;

    std::vector<FramePhase> Phases() const override { return {FramePhase::Cameras}; }
    void RunPhase(FramePhase phase) override;

private:
    std::vector<Ref<VirtualCamera>> cameras;  // enable order
    std::vector<Ref<CameraBrain>> brains;
    uint64_t nextOrder = 1;
};

}  // namespace engine
