#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

// How carefully an agent steers around other agents and the mesh's edges: higher qualities try more
// candidate velocities each frame. Without avoidance the agent keeps to its path and is only pushed apart
// from agents it touches.
enum class ObstacleAvoidanceType { None, Low, Medium, Good, High };

// Walks its object over the navigation mesh towards a destination, steering around other agents, and
// turns it to face where it goes. Each frame after Update it moves and turns its own transform; a
// position written to the transform by code is taken as a warp.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;
    float angularSpeed = 120.f;  // degrees per second
    float acceleration = 8.f;
    float stoppingDistance = 0.f;
    float radius = 0.5f;
    float height = 2.f;
    float baseOffset = 0.f;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::High;

    // The destination projected onto the mesh; the object's position while there is none.
    Vector3 destination() const;
    // False (and the previous destination kept) when the point is off the mesh or the agent is not on it.
    bool SetDestination(Vector3 target);
    void SetDestinationProperty(Vector3 target) { SetDestination(target); }
    void ResetPath();
    // Puts the agent at the mesh point nearest to `position`; false when there is none near.
    bool Warp(Vector3 position);

    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    // Along the path to the destination; 0 without a path.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const;
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool value) { stopped = value; }
    Vector3 nextPosition() const;
    Vector3 steeringTarget() const;
    NavMeshPathStatus pathStatus() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    int crowdIndex = -1;
    bool hasDestination = false;
    bool stopped = false;
    bool warnedOffMesh = false;
    Vector3 destinationPoint;
    Vector3 lastWritten;
    // The point last asked for and the polygon it was found on: asked again, it needs no new search.
    bool requestKnown = false;
    Vector3 requestedPoint;
    std::uint64_t requestedPolygon = 0;
    int requestedMask = 0;
};

}  // namespace engine
