/*
 * Update passes the time-event manager's day flag to SwitchDay every frame, which puts two objects
 * in opposite states; elements without isDay are left to direct SwitchDay calls.
 */
#include "variant/Scripts/InGame/Map/ObjectElement_Qv.h"

#include "engine/core/Debug.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

namespace variant {

void ObjectElement_Qv::Update() {
    if (!isDay) return;
    const TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins();
    if (!manager) {
        if (!warnedNoManager) {
            warnedNoManager = true;
            engine::Debug::LogWarning("[ObjectElement] " + gameObject().name() +
                                      ": no time-event manager to follow; its objects stay");
        }
        return;
    }
    SwitchDay(manager->isDay);
}

void ObjectElement_Qv::SwitchDay(bool active) {
    // Here active means day, so true hides objActive and shows objectDeActive; either reference
    // may be unset.
    if (objActive) objActive->SetActive(!active);
    if (objectDeActive) objectDeActive->SetActive(active);
}

}  // namespace variant
