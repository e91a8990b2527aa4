#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace variant {

class Player_Qv;

// A physics trigger volume that reacts when the player's own collider (tagged "Player") comes in.
class PlayerTrigger_Qv : public engine::Component {
public:
    engine::Ref<engine::Collider> mainCollider;

    virtual void OnPlayerEnter(Player_Qv& player) = 0;

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace variant
