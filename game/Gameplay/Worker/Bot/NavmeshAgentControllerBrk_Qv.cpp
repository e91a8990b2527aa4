/*
 * Steers the navigation agent found beside it and answers questions about its progress. Awake
 * switches the agent off and Active turns it on; until then moves return without effect, though
 * SetSpeed still stores its value. Wandering and GetReachablePosition both look for mesh within
 * walkRadius of a point.
 */
#include "game/Gameplay/Worker/Bot/NavmeshAgentControllerBrk_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

namespace game {

using engine::Vector3;

namespace {
constexpr int kWalkableMask = 1;
}

void NavmeshAgentControllerBrk_Qv::Awake() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Debug::LogErrorFormat(
            "[NavmeshAgentController] '{}' has no navigation agent; it stands still", gameObject().name());
        return;
    }
    agent->SetEnabled(false);
}

bool NavmeshAgentControllerBrk_Qv::AgentEnabled() const { return agent && agent->isActiveAndEnabled(); }

void NavmeshAgentControllerBrk_Qv::Active(bool active) {
    isActivated = active;
    if (agent) agent->SetEnabled(active);
}

void NavmeshAgentControllerBrk_Qv::SetPosition(Vector3 point) {
    if (!AgentEnabled()) return;
    agent->Warp(point);
    // Clears the speed from before the warp, so the character does not slide on from its new
    // place.
    agent->SetVelocity(Vector3::zero);
}

void NavmeshAgentControllerBrk_Qv::SetDestination(Vector3 point) {
    if (!AgentEnabled()) return;
    if (debug) engine::Debug::Log("Set destination");
    agent->SetDestination(point);
}

void NavmeshAgentControllerBrk_Qv::StopMove() {
    if (debug) engine::Debug::Log("Stop move");
    // Goes through SetDestination, so an agent that is off keeps its old destination.
    SetDestination(transform().position());
}

bool NavmeshAgentControllerBrk_Qv::IsReachDestination(float distance) const {
    // Without an agent the measured distance is 0, so a positive `distance` counts as reached.
    const Vector3 destination = agent ? agent->destination() : transform().position();
    return Vector3::Distance(transform().position(), destination) < distance;
}

bool NavmeshAgentControllerBrk_Qv::IsMoving() const {
    return AgentEnabled() && agent->velocity().magnitude() > 0.01f;
}

float NavmeshAgentControllerBrk_Qv::SpeedPercent() const {
    if (!AgentEnabled() || agent->speed <= 0.f) return 0.f;
    // A velocity of 3 at a speed setting of 6 gives 0.5; the test above keeps the divisor above
    // zero.
    return agent->velocity().magnitude() / agent->speed;
}

void NavmeshAgentControllerBrk_Qv::SetSpeed(float speed) {
    if (agent) agent->speed = speed;
}

float NavmeshAgentControllerBrk_Qv::InteractionRange() const {
    return (agent ? agent->stoppingDistance : 0.f) + 3.f;
}

void NavmeshAgentControllerBrk_Qv::RandomMove() { RandomMove(Vector3::zero); }

void NavmeshAgentControllerBrk_Qv::RandomMove(Vector3 center) {
    if (!AgentEnabled()) return;
    // walkRadius counts twice, for the offset and for the sample below: at 10, the final point can
    // lie up to 20 from `center`.
    const Vector3 point = center + engine::Random::insideUnitSphere() * walkRadius;
    engine::NavMeshHit hit;
    // A failed sample lies at infinity: walking there would lose the destination, so the old one stays.
    if (!engine::NavMesh::SamplePosition(point, hit, walkRadius, kWalkableMask)) return;
    agent->SetDestination(hit.position);
}

Vector3 NavmeshAgentControllerBrk_Qv::GetReachablePosition(Vector3 point) const {
    engine::NavMeshHit hit;
    engine::NavMesh::SamplePosition(point, hit, walkRadius, kWalkableMask);
    return hit.position;
}

}  // namespace game
