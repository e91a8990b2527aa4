#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace game {

// Scrolls its line's texture along the line, so a guide line seems to flow toward its goal.
class LineOffsetAnimationBrk_Qv : public engine::Component {
public:
    float speed = 1.f;
    engine::Ref<engine::LineRenderer> line;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
