/*
 * Awake picks the material to scroll, and Update shifts its texture offset each frame while
 * playing. If no material was picked, Update does nothing.
 */
#include "foundation/Scripts/Animations/MaterialOffsetAnim.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace foundation {

void MaterialOffsetAnim::Awake() {
    render = GetComponent<engine::Renderer>();
    if (!render) {
        engine::Debug::LogWarning("[MaterialOffsetAnim] " + name() + " has no renderer");
        return;
    }
    if (!useSpecificMaterial) {
        targetMaterial = render->material();
        return;
    }
    const std::vector<engine::MaterialPtr> own = render->materials();
    // Valid slots run from 0 to size - 1: with two materials, index 2 is refused and the target
    // stays empty.
    if (materialIndex < 0 || materialIndex >= static_cast<int>(own.size())) {
        engine::Debug::LogWarningFormat("Material index {0} is out of range!", materialIndex);
        return;
    }
    targetMaterial = own[static_cast<size_t>(materialIndex)];
}

void MaterialOffsetAnim::Update() {
    if (!playing || !targetMaterial) return;
    // Scaling by frame time keeps the speed independent of frame rate: 0.5 per second over 0.02
    // seconds adds 0.01.
    targetMaterial->SetMainTextureOffset(targetMaterial->mainTextureOffset() +
                                         deltaSpeed * engine::Time::deltaTime());
}

}  // namespace foundation
