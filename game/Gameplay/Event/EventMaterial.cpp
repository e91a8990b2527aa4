/*
 * Swaps materials on a list of renderers whenever day turns to night or back. Start subscribes and
 * applies the current state at once; HandleCycleChange picks the material and ApplyMaterial writes
 * it into the matching slots.
 */
#include "game/Gameplay/Event/EventMaterial.h"

#include "game/Gameplay/Environment/DayTimeManager_Qv.h"

namespace game {

void EventMaterial::Start() {
    onChangeCycle =
        DayTimeManager_Qv::OnChangeCycle.Subscribe([this](bool isDay) { HandleCycleChange(isDay); });
    if (const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins()) HandleCycleChange(dayTime->IsDay());
}

void EventMaterial::HandleCycleChange(bool isDay) {
    if (isDay) {
        ApplyMaterial(defaultMaterial);
        return;
    }
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    // A night without an event leaves the renderers as they are.
    if (dayTime && dayTime->CurrentEvent)
        ApplyMaterial(GetMaterialForEvent(dayTime->CurrentEvent->WorkerType));
}

// The first entry with this quality and a material wins; an entry without a material is passed
// over, and with no match the day material is used.
engine::MaterialPtr EventMaterial::GetMaterialForEvent(WorkerQualityLava quality) const {
    for (const EventMaterialConfig& config : eventMaterials) {
        if (config.eventType == quality && config.eventMaterial) return config.eventMaterial;
    }
    return defaultMaterial;
}

bool EventMaterial::IsAnyEventMaterial(const engine::MaterialPtr& material) const {
    if (!material) return false;
    for (const EventMaterialConfig& config : eventMaterials) {
        if (config.eventMaterial == material) return true;
    }
    return false;
}

void EventMaterial::ApplyMaterial(const engine::MaterialPtr& material) {
    if (!material) return;
    for (const auto& renderer : targetRenderers) {
        if (!renderer) continue;
        std::vector<engine::MaterialPtr> slots = renderer->sharedMaterials();
        for (engine::MaterialPtr& slot : slots) {
            // A slot is recognised by the material it holds now, so a material applied from
            // outside defaultMaterial and eventMaterials would not be found again at the next
            // change. Empty slots stay empty.
            if ((slot && slot == defaultMaterial) || IsAnyEventMaterial(slot)) slot = material;
        }
        renderer->SetSharedMaterials(std::move(slots));
    }
}

}  // namespace game
