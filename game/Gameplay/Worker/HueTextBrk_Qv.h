#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "game/Gameplay/Worker/HueLight_Qv.h"

namespace game {

// Cycles a world-space text through every hue at full saturation and value.
class HueTextBrk_Qv : public engine::Component {
public:
    engine::Ref<engine::TextMesh> text;
    float speed = 1.f;
    float hue = 0.f;

protected:
    void Update() override;
};

}  // namespace game
