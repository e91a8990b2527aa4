#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"

namespace variant {

// The navigation agent of a character that walks by itself (a worker going to its slot, a rival bot). The
// agent stays off until a caller activates it; an order given while it is off does nothing and says so
// once in the debug log. A sample that finds no mesh point leaves the agent where it is.
class NavmeshAgentController_Qv : public engine::Component {
public:
    float walkRadius = 10.f;  // of random moves and of point sampling
    bool debug = false;       // log every order
    engine::Ref<engine::NavMeshAgent> agent;
    bool isActivated = false;

    void Active(bool active);
    engine::NavMeshAgent* Agent() const { return agent.get(); }
    // Warps the agent there and stills it.
    virtual void SetPosition(engine::Vector3 position);
    void SetDestination(engine::Vector3 position);
    // The destination becomes the object's own position.
    void StopMove();
    void SetSpeed(float speed);
    // A random mesh point within walkRadius of `center` (of the world origin without one) becomes the
    // destination.
    void RandomMove(engine::Vector3 center);
    void RandomMove() { RandomMove(engine::Vector3::zero); }
    // The mesh point nearest to `position` within walkRadius; the object's own position when there is none.
    engine::Vector3 GetReachablePosition(engine::Vector3 position) const;
    // Straight-line (3D) distance to the destination below 0.5, or below `distance`.
    bool IsReachTarget() const { return IsReachDestination(0.5f); }
    bool IsReachDestination(float distance) const;
    bool IsMoving() const;
    // The agent's speed over its speed setting; 0 for an agent set to stand (speed 0).
    float SpeedPercent() const;
    float InteractionRange() const;

protected:
    void Awake() override;

private:
    // False (with one debug line per switched-off spell) while the agent is off.
    bool TakesOrders(const char* order);
    bool warnedOff = false;
};

}  // namespace variant
