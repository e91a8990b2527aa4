#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Pool/RecyclableObject.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace variant {

// Keeps a pet's body near its slot's center on the navigation mesh: it runs back from afar, wanders
// inside a small circle when near, and idles, turning on the spot, when close.
class PetFollower_Qv : public engine::Component {
public:
    static constexpr float kSampleDistance = 1.f;  // how far off the mesh a target may lie
    static constexpr float kIdleTurnSpeed = 20.f;  // degrees per second

    float followRadius = 0.8f;
    float idleDistance = 0.3f;
    float farDistance = 3.5f;
    float walkSpeed = 1.5f;
    float runSpeed = 7.f;
    float moveUpdateDelay = 0.5f;
    engine::Vector3 center;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Vector3 targetPos;
    float lastMoveTime = 0.f;
    bool isIdle = false;
    engine::Ref<foundation::RecyclableObject> aura;
    engine::Ref<engine::Transform> auraParent;
    std::vector<engine::Prefab> auraTemplates;  // by Rarity value

    void SetCenter(engine::Vector3 position) { center = position; }
    // A rarity the list has no aura for is logged, and the pet goes without one.
    void SpawnAura(game::Rarity rarity);

protected:
    void Awake() override;
    void Update() override;

private:
    void Decide();
    void MoveTo(engine::Vector3 point, float speed);
};

}  // namespace variant
