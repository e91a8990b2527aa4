#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Holds its object at a point across a rectangle, measured from the rectangle's centre.
class AnchorObjectBrk_Qv : public engine::Component {
public:
    engine::Vector2 anchorPosition;
    engine::Ref<engine::RectTransform> rect;

protected:
    void Update() override;
};

}  // namespace game
