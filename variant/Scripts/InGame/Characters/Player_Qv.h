#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace variant {

class PlayerTriggerManager_Qv;

// The variant's player character, as far as the load chain and the managers reach it: parked and idle
// while a world loads, placed at its house, activated when play starts, its death event, and the
// once-a-frame trigger check that tells the world where he stands.
// The mover (SimpleCharacterController_Qv), the rig, the camera pivot and the carry slot join it with
// their own classes.
class Player_Qv : public engine::Component {
public:
    bool isInZone2D = false;
    std::string LastStandingGroundName;  // read by the death handler
    bool IsActivated = false;            // takes input and moves
    bool IsAlive = true;
    engine::Ref<PlayerTriggerManager_Qv> triggerManager;

    engine::Event<> OnTele;  // just before a teleport
    // (where, whether a revive may be offered)
    engine::Event<const std::string&, bool> OnDie;

    // Teleports to the point's position and rotation.
    void SetPosition(const engine::Transform& point);
    void ResetState() { isInZone2D = false; }
    // Puts on the skin in use; the rig that wears it joins with CharacterGraphic_Qv.
    void UpdateData() {}

protected:
    void Update() override;
};

}  // namespace variant
