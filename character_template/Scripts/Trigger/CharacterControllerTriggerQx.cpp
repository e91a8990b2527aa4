/*
 * Runs one capsule overlap per pass and compares the touched objects with those of the pass
 * before. Stay and enter calls go out while the new lists are gathered; exit calls follow once the
 * stored lists have been replaced. Objects are matched by instance id, not by collider.
 */
#include "character_template/Scripts/Trigger/CharacterControllerTriggerQx.h"

#include <algorithm>
#include <utility>

#include "character_template/Scripts/Trigger/ICharacterEnterTriggerQx.h"
#include "character_template/Scripts/Trigger/ICharacterStayTriggerQx.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace SimpleCharacter {

using engine::Vector3;

void CharacterControllerTriggerQx::Awake() { character = GetComponent<engine::CharacterController>(); }

void CharacterControllerTriggerQx::Dispatch() {
    engine::CharacterController* capsule = character.get();
    if (!capsule) return;
    // Centre of the lower end-sphere. With height 2 and shift 0.5 the added offset is 2 * 0 = 0; a
    // shift of 0 would put it 1 lower.
    const Vector3 c = capsule->transform().position() + capsule->center +
                      Vector3(0.f, capsule->height * (heightShift - 0.5f), 0.f);
    std::vector<engine::Collider*> overlapped =
        engine::Physics::OverlapCapsule(c, c + Vector3(0.f, capsule->height, 0.f), capsule->radius, layer);
    staying.assign(overlapped.begin(), overlapped.end());

    std::vector<int> ids;
    std::vector<CharacterTriggerData> exits;
    // Reads `stayingIds` at the moment of the call: the previous pass's ids inside the loop, this
    // pass's once they are moved in after it.
    const auto seenBefore = [this](int id) {
        return std::find(stayingIds.begin(), stayingIds.end(), id) != stayingIds.end();
    };
    for (engine::Collider* collider : overlapped) {
        // A disabled collider counts as not touched, so its object gets its exit below unless
        // another collider keeps it in the list.
        if (!collider->enabled()) continue;
        engine::GameObject& touched = collider->gameObject();
        const int id = touched.GetInstanceID();
        ids.push_back(id);
        if (capsule->enabled()) {
            for (ICharacterStayTriggerQx* stay : touched.GetComponents<ICharacterStayTriggerQx>()) {
                stay->OnCharacterStay(*capsule);
                OnStay.Invoke(touched);
            }
            if (!seenBefore(id)) {
                for (ICharacterEnterTriggerQx* enter : touched.GetComponents<ICharacterEnterTriggerQx>()) {
                    enter->OnCharacterEnter(*capsule);
                    OnEnter.Invoke(touched);
                }
            }
        }
        // Recorded outside the `enabled` check, so disabling the character controller does not by
        // itself cause exits.
        for (ICharacterExitTriggerQx* exit : touched.GetComponents<ICharacterExitTriggerQx>()) {
            exits.push_back({exit, id, engine::Ref<engine::GameObject>(touched),
                             engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(exit))});
        }
    }
    stayingIds = std::move(ids);

    std::vector<CharacterTriggerData> previous = std::exchange(stayingExits, std::move(exits));
    for (const CharacterTriggerData& record : previous) {
        engine::GameObject* touched = record.AttachMain.get();
        // `Trigger` is a raw pointer, so this check must come before its use: a target destroyed
        // since the last pass gets no exit.
        if (!touched || !record.component || touched->isDestroying()) continue;
        if (seenBefore(record.ID)) continue;
        record.Trigger->OnCharacterExit(*capsule);
        OnExit.Invoke(*touched);
    }
}

}  // namespace SimpleCharacter
