/*
 * Ties a component's enabled state to its membership in the navigation world: enabling adds the
 * agent, disabling removes it. Path, velocity and position requests are forwarded to that world
 * with the agent as the key, while the destination is read from the agent's own fields.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {
namespace {
NavigationWorld& World() { return Runtime::Current().Service<NavigationWorld>(); }
}  // namespace

void NavMeshAgent::OnEnable() { World().AddAgent(*this); }

void NavMeshAgent::OnDisable() {
    // FindService may return null, in which case there is nothing to leave and disabling does
    // nothing.
    if (auto* world = Runtime::Current().FindService<NavigationWorld>()) world->RemoveAgent(*this);
}

Vector3 NavMeshAgent::destination() const {
    return hasDestination ? destinationPoint : transform().position();
}

bool NavMeshAgent::SetDestination(Vector3 target) { return World().SetAgentDestination(*this, target); }

void NavMeshAgent::ResetPath() { World().ResetAgentPath(*this); }

bool NavMeshAgent::Warp(Vector3 position) {
    // A disabled agent is not in the world, so only its transform moves, without projection onto
    // the mesh. False here does not mean it stayed put.
    if (!isActiveAndEnabled()) {
        transform().SetPosition(position);
        return false;
    }
    return World().WarpAgent(*this, position);
}

Vector3 NavMeshAgent::velocity() const { return World().AgentVelocity(*this); }
void NavMeshAgent::SetVelocity(Vector3 value) { World().SetAgentVelocity(*this, value); }
float NavMeshAgent::remainingDistance() const { return World().AgentRemainingDistance(*this); }
bool NavMeshAgent::hasPath() const { return World().AgentHasPath(*this); }
bool NavMeshAgent::pathPending() const { return World().AgentPathPending(*this); }
bool NavMeshAgent::isOnNavMesh() const { return World().AgentOnNavMesh(*this); }
Vector3 NavMeshAgent::nextPosition() const { return World().AgentPosition(*this); }
Vector3 NavMeshAgent::steeringTarget() const { return World().AgentSteeringTarget(*this); }
NavMeshPathStatus NavMeshAgent::pathStatus() const { return World().AgentPathStatus(*this); }

}  // namespace engine
