#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace variant {

// The volume over a moving platform: the player inside rides along as a child of the platform, and goes
// back under the gameplay manager when he leaves it.
class MovingZone_Qv : public engine::Component {
public:
    engine::Ref<engine::Transform> moveTransform;

    // What the player rides on: moveTransform, or the zone itself without one.
    engine::Transform& Main() const { return moveTransform ? *moveTransform : transform(); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace variant
