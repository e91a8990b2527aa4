/*
 * Steers a pet in two rhythms: every moveUpdateDelay seconds Decide chooses between running,
 * wandering and idling, and every frame Update applies the idle flag by stopping or releasing the
 * agent. The slot writes center from outside, and both distance and targets are taken from it.
 * SpawnAura stands apart and swaps the pooled aura by rarity.
 */
#include "variant/Scripts/InGame/Characters/PetFollower_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "foundation/Scripts/Pool/PoolObjects.h"

namespace variant {

using engine::Vector3;

void PetFollower_Qv::Awake() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (!agent) {
        engine::Debug::LogError("[PetFollower] " + gameObject().name() +
                                " has no navigation agent; it stays put");
        return;
    }
    agent->stoppingDistance = 0.f;
    agent->updateRotation = true;
}

void PetFollower_Qv::Update() {
    const float now = engine::Time::time();
    if (now - lastMoveTime >= moveUpdateDelay) {
        Decide();
        lastMoveTime = now;
    }
    if (!agent) return;
    if (isIdle) {
        if (!agent->isStopped()) agent->SetIsStopped(true);
        transform().Rotate(Vector3::up, kIdleTurnSpeed * engine::Time::deltaTime(), engine::Space::World);
    } else if (agent->isStopped()) {
        // MoveTo sets only speed and destination; an agent stopped by idling needs this to walk
        // again.
        agent->SetIsStopped(false);
    }
}

void PetFollower_Qv::Decide() {
    // With the default fields, 5 away means a run at 7, 2 away a walk at 1.5, and 0.2 away idling.
    const float distance = Vector3::Distance(transform().position(), center);
    if (distance > farDistance) {
        MoveTo(center, runSpeed);
        isIdle = false;
    } else if (distance > idleDistance) {
        // A fresh spot on each decision, up to followRadius from the center and at its height.
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * followRadius;
        targetPos = center + Vector3(offset.x, 0.f, offset.y);
        MoveTo(targetPos, walkSpeed);
        isIdle = false;
    } else {
        isIdle = true;
    }
}

void PetFollower_Qv::MoveTo(Vector3 point, float speed) {
    if (!agent) return;
    agent->speed = speed;
    engine::NavMeshHit hit;
    // With no mesh within reach the old destination stays, though the speed has already changed.
    if (engine::NavMesh::SamplePosition(point, hit, kSampleDistance, engine::NavMesh::AllAreas))
        agent->SetDestination(hit.position);
}

void PetFollower_Qv::SpawnAura(game::Rarity rarity) {
    if (aura) aura->Recycle();
    aura.reset();
    // A negative rarity turns into a huge index, so one bound check covers both ends.
    const auto index = static_cast<size_t>(rarity);
    if (index >= auraTemplates.size()) {
        engine::Debug::LogErrorFormat("[PetFollower] {} has {} auras; none for rarity {}",
                                      gameObject().name(), auraTemplates.size(), static_cast<int>(rarity));
        return;
    }
    auto* spawned = foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(auraTemplates[index],
                                                                                       auraParent.get());
    if (!spawned) return;
    spawned->transform().SetLocalPosition(Vector3::zero);
    spawned->transform().SetLocalScale(Vector3::one);
    aura = spawned;
}

}  // namespace variant
