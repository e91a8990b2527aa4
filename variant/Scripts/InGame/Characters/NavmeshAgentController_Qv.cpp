/*
 * Wraps a navigation agent so that orders reach it only while it is switched on. Awake finds the
 * agent and switches it off, so Active(true) has to come before SetPosition, SetDestination or
 * RandomMove can have an effect. Those orders pass through TakesOrders, while the queries give an
 * answer even without an agent.
 */
#include "variant/Scripts/InGame/Characters/NavmeshAgentController_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

namespace variant {

using engine::Vector3;

void NavmeshAgentController_Qv::Awake() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Debug::LogErrorFormat(
            "[NavmeshAgentController] '{}' has no navigation agent; it stands still", name());
        return;
    }
    agent->SetEnabled(false);
}

void NavmeshAgentController_Qv::Active(bool active) {
    isActivated = active;
    if (agent) agent->SetEnabled(active);
    // Re-arms the notice, so the next switched-off spell gets a line of its own.
    if (active) warnedOff = false;
}

bool NavmeshAgentController_Qv::TakesOrders(const char* order) {
    if (agent && agent->isActiveAndEnabled()) return true;
    // Bots give orders every frame, so a knocked-out one would fill the log.
    if (!warnedOff) {
        warnedOff = true;
        engine::Debug::LogFormat("[NavmeshAgentController] '{}': {} ignored, the agent is off", name(),
                                 order);
    }
    return false;
}

void NavmeshAgentController_Qv::SetPosition(Vector3 position) {
    if (!TakesOrders("set position")) return;
    agent->Warp(position);
    // Drops the speed from before the warp, so it does not carry the agent on from the new place.
    agent->SetVelocity(Vector3::zero);
}

void NavmeshAgentController_Qv::SetDestination(Vector3 position) {
    if (!TakesOrders("set destination")) return;
    if (debug) engine::Debug::Log("Set destination");
    agent->SetDestination(position);
}

void NavmeshAgentController_Qv::StopMove() {
    if (debug) engine::Debug::Log("Stop move");
    // Goes through SetDestination, so it is ignored like the other orders while the agent is off.
    SetDestination(transform().position());
}

void NavmeshAgentController_Qv::SetSpeed(float speed) {
    if (agent) agent->speed = speed;
}

void NavmeshAgentController_Qv::RandomMove(Vector3 center) {
    if (!TakesOrders("random move")) return;
    // The mesh point may lie up to twice walkRadius from the center: with 10, the random point is
    // up to 10 away and its sample up to 10 further.
    const Vector3 point = center + engine::Random::insideUnitSphere() * walkRadius;
    engine::NavMeshHit hit;
    // A failed sample lies nowhere: keeping the last order beats walking off towards it.
    if (!engine::NavMesh::SamplePosition(point, hit, walkRadius, engine::NavMesh::AllAreas)) return;
    agent->SetDestination(hit.position);
}

Vector3 NavmeshAgentController_Qv::GetReachablePosition(Vector3 position) const {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(position, hit, walkRadius, engine::NavMesh::AllAreas))
        return transform().position();
    return hit.position;
}

bool NavmeshAgentController_Qv::IsReachDestination(float distance) const {
    // Without an agent the distance is 0, so any positive range counts as reached.
    const Vector3 destination = agent ? agent->destination() : transform().position();
    return Vector3::Distance(transform().position(), destination) < distance;
}

bool NavmeshAgentController_Qv::IsMoving() const { return agent && agent->velocity().magnitude() > 0.01f; }

float NavmeshAgentController_Qv::SpeedPercent() const {
    if (!agent || agent->speed <= 0.f) return 0.f;
    // A velocity of 2 under a speed setting of 4 gives 0.5.
    return agent->velocity().magnitude() / agent->speed;
}

float NavmeshAgentController_Qv::InteractionRange() const {
    return (agent ? agent->stoppingDistance : 0.f) + 3.f;
}

}  // namespace variant
