#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Extension::GUI {

// Keeps its full-screen panel's anchors on the device's safe area, following changes within a frame.
class UpdateCanvasSafeSize : public engine::Component {
public:
    engine::Ref<engine::RectTransform> Panel;
    engine::Rect LastSafeArea{0.f, 0.f, 0.f, 0.f};

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
};

}  // namespace Extension::GUI
