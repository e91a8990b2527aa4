/*
 * Picks materials for a renderer from one of two sources. Day/night elements are driven from
 * Update through SwitchDay, theme elements through ApplyTheme, and each entry ignores the other
 * kind by testing isDay. Both end in Swap, which edits a list of the slots and hands it back
 * whole.
 */
#include "variant/Scripts/InGame/Map/MaterialElement_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/TimeEventManager_Qv.h"

namespace variant {

namespace {
// The static empty pointer gives the returned reference something lasting to bind to, so lists
// shorter than the renderer's slots read as unset.
const engine::MaterialPtr& Entry(const std::vector<engine::MaterialPtr>& list, size_t index) {
    static const engine::MaterialPtr none;
    return index < list.size() ? list[index] : none;
}
}  // namespace

void MaterialElement_Qv::Awake() {
    if (!rend) rend = GetComponent<engine::Renderer>();
}

void MaterialElement_Qv::Update() {
    if (!isDay || !AppRemoteDatas_Qv::Current().themeHalloween) return;
    const TimeEventManager_Qv* manager = TimeEventManager_Qv::Ins();
    if (!manager) {
        if (!warnedNoManager) {
            warnedNoManager = true;
            engine::Debug::LogWarning("[MaterialElement] " + gameObject().name() +
                                      ": no time-event manager to follow; its look stays");
        }
        return;
    }
    SwitchDay(manager->isDay);
}

void MaterialElement_Qv::SwitchDay(bool active) {
    // The argument means day while Swap asks for the event look, hence the negation:
    // SwitchDay(true) puts the default materials on.
    if (isDay) Swap(!active);
}

void MaterialElement_Qv::ApplyTheme(bool active) {
    if (!isDay) Swap(active);
}

void MaterialElement_Qv::Swap(bool useEvent) {
    if (!rend) rend = GetComponent<engine::Renderer>();
    if (!rend) return;
    std::vector<engine::MaterialPtr> slots = rend->sharedMaterials();
    if (switchMode == TypeSwitchMaterials::SingleSlot) {
        const bool inRange = slotIndex >= 0 && static_cast<size_t>(slotIndex) < slots.size();
        // Both materials are required, even though one is used, so a swap can always be undone by
        // the next.
        if (!inRange || !eventMaterialSingle || !defaultMaterialSingle) return;
        slots[static_cast<size_t>(slotIndex)] = useEvent ? eventMaterialSingle : defaultMaterialSingle;
    } else {
        for (size_t i = 0; i < slots.size(); ++i) {
            const engine::MaterialPtr& event = Entry(eventMaterials, i);
            const engine::MaterialPtr& normal = Entry(defaultMaterials, i);
            if (event && normal) {
                slots[i] = useEvent ? event : normal;
            } else if (normal) {
                // With no event material the slot shows its default in both looks; an event
                // material without a default is ignored, as there would be nothing to return to.
                slots[i] = normal;
            }
        }
    }
    rend->SetSharedMaterials(std::move(slots));
}

}  // namespace variant
