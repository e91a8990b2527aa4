#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace variant {

// A volume that pushes the player's controller along `direction`'s forward axis for every physics step
// he spends in it, optionally holding off his fall.
class EnvironmentForce_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> direction;
    float constForce = 10.f;  // per second
    bool removePlayerGravity = false;

protected:
    void OnTriggerStay(engine::Collider& other) override;

private:
    bool warnedNoDirection = false;
};

}  // namespace variant
