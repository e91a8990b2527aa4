#include "variant/Scripts/InGame/Map/PlayerTriggerManager_Qv.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "variant/Scripts/InGame/Map/IPlayerEnterTrigger_Qv.h"
#include "variant/Scripts/InGame/Map/IPlayerStayTrigger_Qv.h"

namespace variant {

using engine::Vector3;

InteractableObject_Qv* PlayerTriggerManager_Qv::GetInteractableObject() const {
    for (const auto& obj : interactableObjects) {
        if (obj && obj->Interactable()) return obj.get();
    }
    return nullptr;
}

bool PlayerTriggerManager_Qv::WasTouched(int id) const {
    return std::find(stayingIds.begin(), stayingIds.end(), id) != stayingIds.end();
}

void PlayerTriggerManager_Qv::Check() {
    interactableObjects.clear();
    if (!controller || !player) {
        if (!warnedMissing) {
            warnedMissing = true;
            engine::Debug::LogWarningFormat(
                "[PlayerTriggerManager] '{}' has no {}; nothing is told of the player", name(),
                controller ? "player" : "capsule controller");
        }
        return;
    }
    // From the capsule's centre one height up: the ground under the feet is out of reach.
    const Vector3 bottom = transform().position() + controller->center;
    const Vector3 top = bottom + Vector3(0.f, controller->height, 0.f);
    const std::vector<engine::Collider*> colliders =
        engine::Physics::OverlapCapsule(bottom, top, controller->radius, engine::Physics::AllLayers,
                                        engine::QueryTriggerInteraction::Collide);

    nextIds.clear();
    nextExits.clear();
    for (engine::Collider* collider : colliders) {
        if (collider->enabled()) Touch(*collider);
    }
    stayingIds.swap(nextIds);
    stayingExits.swap(nextExits);

    // The last check's records, now in nextExits; exit calls may teleport the player or destroy objects,
    // but they do not run a check, so the list stands still while it is walked.
    for (const PlayerExitData& record : nextExits) {
        if (!record.AttachMain || !record.component || WasTouched(record.ID)) continue;
        if (Player_Qv* p = player.get()) record.Trigger->OnPlayerExit(*p);
    }
}

void PlayerTriggerManager_Qv::Touch(engine::Collider& collider) {
    engine::GameObject& object = collider.gameObject();
    const int id = object.GetInstanceID();
    nextIds.push_back(id);
    // A disabled player is told nothing, yet what it touches still counts as touched: enabled again
    // inside an object, it gets no enter there, and leaving still exits.
    if (player->enabled()) {
        for (IPlayerStayTrigger_Qv* stay : object.GetComponents<IPlayerStayTrigger_Qv>()) {
            if (Player_Qv* p = player.get()) stay->OnPlayerStay(*p);
        }
        if (!WasTouched(id)) {  // the last check's list
            for (IPlayerEnterTrigger_Qv* enter : object.GetComponents<IPlayerEnterTrigger_Qv>()) {
                if (Player_Qv* p = player.get()) enter->OnPlayerEnter(*p);
            }
        }
    }
    for (IPlayerExitTrigger_Qv* exit : object.GetComponents<IPlayerExitTrigger_Qv>()) {
        nextExits.push_back({exit, id, engine::Ref<engine::GameObject>(object),
                             engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(exit))});
    }
    if (auto* interactable = object.GetComponent<InteractableObject_Qv>())
        interactableObjects.emplace_back(interactable);
}

}  // namespace variant
