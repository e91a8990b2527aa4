#include "content/Prefabs/Prefabs.h"
#include "content/Registry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/Gameplay/World/LineOffsetAnimationBrk_Qv.h"
#include "game/Gameplay/World/TutorialLine_Qv.h"

namespace content {
namespace {

// A flowing yellow band, half a metre wide, drawn in world space between the line's two ends.
void BuildTutorialLine(engine::GameObject& root) {
    auto& renderer = root.AddComponent<engine::LineRenderer>();
    renderer.useWorldSpace = true;
    renderer.startWidth = 0.5f;
    renderer.endWidth = 0.5f;
    renderer.startColor = {1.f, 0.85f, 0.1f, 1.f};
    renderer.endColor = {1.f, 0.85f, 0.1f, 1.f};
    renderer.SetSharedMaterial(engine::Material::Create("TutorialLine", "Unlit"));
    auto& line = root.AddComponent<game::TutorialLine_Qv>();
    line.line = renderer;
    root.AddComponent<game::LineOffsetAnimationBrk_Qv>().speed = -2.f;
}

}  // namespace

void RegisterTutorialLinePrefab() { RegisterPrefab(kTutorialLinePrefab, BuildTutorialLine); }

}  // namespace content
