#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class CameraCollider;
class CameraNoise;
class GameObject;
class Transform;
class VirtualCamera;

// The operations a camera controller drives its list of virtual cameras by, one of them live at a time:
// switching, targets, the framing and lens of all of them, their collider extensions and shakes. The
// controllers keep the list and the live index; missing cameras in the list are skipped.
struct VirtualCameraRig {
    using Cameras = std::vector<Ref<VirtualCamera>>;
    using Colliders = std::vector<Ref<CameraCollider>>;

    // Every camera of the list off but the first, which it returns (null for an empty list).
    static VirtualCamera* LiveFirst(const Cameras& cameras);
    // The camera at `index` off and the next one (after the last, the first) on; the new index. An empty
    // list keeps the index.
    static int Switch(const Cameras& cameras, int index);
    // The camera at `index`, switched on or off; null when the index is outside the list.
    static VirtualCamera* SetLive(const Cameras& cameras, int index, bool live);
    static void Follow(VirtualCamera* camera, Transform* target);
    static void SetFollowDistance(const Cameras& cameras, float distance);
    static void SetFieldOfView(const Cameras& cameras, float degrees);
    // Every collider extension under `root`, inactive ones included.
    static Colliders CollidersUnder(const GameObject& root);
    static void ToggleColliders(const Colliders& colliders, bool value);
    // The camera's noise channel at `magnitude` at once and, after `duration` seconds of game time, eased
    // to still over one second; each shake ends with its own fade. Returns the channel, or null for a
    // camera without one (nothing shakes).
    static CameraNoise* Shake(VirtualCamera* camera, float magnitude, float duration);
    // The channel eased to still over one second of game time.
    static void Calm(CameraNoise* noise);
};

}  // namespace engine
