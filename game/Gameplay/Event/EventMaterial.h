#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/Data/Level/WorkerQualityLava.h"

namespace game {

struct EventMaterialConfig {
    WorkerQualityLava eventType = WorkerQualityLava::Normal;
    engine::MaterialPtr eventMaterial;
};

// Dresses its renderers in the running night event's material, and in the day material by day. Only the
// slots that hold one of these materials change, so other materials of a renderer stay.
class EventMaterial : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> targetRenderers;
    engine::MaterialPtr defaultMaterial;
    std::vector<EventMaterialConfig> eventMaterials;

    void HandleCycleChange(bool isDay);
    void ApplyMaterial(const engine::MaterialPtr& material);
    engine::MaterialPtr GetMaterialForEvent(WorkerQualityLava quality) const;
    bool IsAnyEventMaterial(const engine::MaterialPtr& material) const;

protected:
    void Start() override;

private:
    engine::Subscription onChangeCycle;
};

}  // namespace game
