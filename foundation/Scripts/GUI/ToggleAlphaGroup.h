#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace foundation {

// A development switch: with U held, 1 hides the canvas group and 2 shows it (only where a keyboard is).
class ToggleAlphaGroup : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace foundation
