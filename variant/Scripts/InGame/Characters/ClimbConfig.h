#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"

namespace SCharacter {

// How the controller finds a ledge ahead of the body and climbs onto it. The probes start RaycastHeight
// above the feet and RaycastZ ahead of the capsule's surface, one each side at HandDistance, and look
// straight down.
struct ClimbConfig {
    engine::LayerMask Layer;
    float RaycastHeight = 2.f;
    float RaycastZ = 0.3f;
    float RaycastDistance = 0.f;
    float RaycastRadius = 0.f;
    float HandDistance = 0.f;
    engine::Vector3 BeginOffset;  // y: below the ledge, z: back from it, where the climb starts
    float TargetOffset = 0.f;     // how far onto the ledge the climb ends
    float TimeDo = 0.f;           // seconds from the start point onto the ledge
    float AngleThreshold = 40.f;  // a ledge surface steeper than this, in degrees from up, is no ledge
};

}  // namespace SCharacter
