#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/Scripts/Animations/LoopingAnim.h"

namespace foundation {

// Scrolls the main texture of its renderer's own material (or of one slot of it) while playing, on
// scaled time.
class MaterialOffsetAnim : public HjExtension::Animation::LoopingAnim {
public:
    // Texture offset units per second.
    engine::Vector2 deltaSpeed;
    bool useSpecificMaterial = false;
    int materialIndex = 0;
    engine::Ref<engine::Renderer> render;
    engine::MaterialPtr targetMaterial;

    bool isPlaying() const { return playing; }

    bool MustStartInEnable() const override { return false; }
    void Play() override { playing = true; }
    void Stop() override { playing = false; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool playing = false;
};

}  // namespace foundation
