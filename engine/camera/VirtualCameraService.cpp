/*
 * Tracks the enabled virtual cameras and the brains, and in its phase hands the picked camera to
 * each active brain. AddCamera drops an old entry and appends a new one, so the list stays in
 * enable order, which Pick relies on for ties.
 */
#include "engine/camera/VirtualCameraService.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"

namespace engine {

uint64_t VirtualCameraService::AddCamera(VirtualCamera& camera) {
    RemoveCamera(camera);
    cameras.emplace_back(camera);
    // Numbers start at 1, so an enable order of 0 marks a camera that was never added.
    return nextOrder++;
}

void VirtualCameraService::RemoveCamera(const VirtualCamera& camera) {
    std::erase_if(cameras, [&camera](const Ref<VirtualCamera>& c) { return !c || c.get() == &camera; });
}

void VirtualCameraService::AddBrain(CameraBrain& brain) {
    RemoveBrain(brain);
    brains.emplace_back(brain);
}

void VirtualCameraService::RemoveBrain(const CameraBrain& brain) {
    std::erase_if(brains, [&brain](const Ref<CameraBrain>& b) { return !b || b.get() == &brain; });
}

// Priorities 10, 20, 20 in list order give the third camera.
VirtualCamera* VirtualCameraService::Pick() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& c : cameras) {
        // Enable order: a later camera of equal priority takes over.
        if (c && c->isActiveAndEnabled() && (!best || c->priority >= best->priority)) best = c.get();
    }
    return best;
}

void VirtualCameraService::RunPhase(FramePhase /*phase*/) {
    VirtualCamera* chosen = Pick();
    // Iterating a copy keeps the loop valid if a Tick adds or removes brains.
    const std::vector<Ref<CameraBrain>> batch = brains;
    for (const Ref<CameraBrain>& b : batch) {
        if (b && b->isActiveAndEnabled()) b->Tick(chosen, Time::deltaTime(), Time::unscaledDeltaTime());
    }
}

}  // namespace engine
