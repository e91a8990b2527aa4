#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"

namespace SimpleCharacter {

// How a character finds a ledge and climbs onto it.
struct ClimbConfig {
    int Layer = engine::Physics::DefaultRaycastLayers;
    float RaycastHeight = 2.5f;    // probe start above the character's origin
    float RaycastZ = 0.1f;         // probe start ahead of the capsule's surface
    float RaycastDistance = 1.2f;  // length of each downward probe
    float RaycastRadius = 0.25f;
    float HandDistance = 0.4f;                     // sideways offset of each probe
    engine::Vector3 BeginOffset{0.f, 1.7f, 0.7f};  // y below the ledge, z back from it, where a climb starts
    float TargetOffset = 0.3f;                     // how far onto the ledge it ends
    float TimeDo = 1.f;                            // seconds from the start point onto the ledge
    float AngleThreshold = 40.f;                   // steepest ledge surface, degrees from up
};

}  // namespace SimpleCharacter
