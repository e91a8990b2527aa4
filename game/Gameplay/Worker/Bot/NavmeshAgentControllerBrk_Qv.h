#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

// The few moves a walking character asks of the navigation agent beside it. The agent starts disabled:
// a character calls Active(true) before it moves, and every move is ignored while it is off.
class NavmeshAgentControllerBrk_Qv : public engine::Component {
public:
    float walkRadius = 10.f;
    bool debug = false;
    engine::Ref<engine::NavMeshAgent> agent;
    bool isActivated = false;

    void Active(bool active);
    // Warps the agent and stills it.
    virtual void SetPosition(engine::Vector3 point);
    void SetDestination(engine::Vector3 point);
    // The destination becomes the object's own position; the agent stays enabled.
    void StopMove();
    // Strictly closer than `distance` to the agent's destination, in a straight line.
    bool IsReachDestination(float distance) const;
    bool IsReachTarget() const { return IsReachDestination(0.5f); }
    bool IsMoving() const;
    // Velocity over the agent's speed setting; 0 for an agent that may not move.
    float SpeedPercent() const;
    engine::NavMeshAgent* Agent() const { return agent.get(); }
    void SetSpeed(float speed);
    float InteractionRange() const;
    // Wanders to a mesh point near a random point within walkRadius of the world origin.
    void RandomMove();
    void RandomMove(engine::Vector3 center);
    // The mesh point nearest to `point` within walkRadius; infinite when there is none.
    engine::Vector3 GetReachablePosition(engine::Vector3 point) const;

protected:
    void Awake() override;

private:
    bool AgentEnabled() const;
};

}  // namespace game
