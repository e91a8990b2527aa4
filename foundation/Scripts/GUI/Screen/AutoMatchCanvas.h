#pragma once

#include "engine/core/Component.h"

namespace Extension::GUI {

// Once, at creation: the canvas scaler matches the height on a screen wider than the design, else the
// width.
class AutoMatchCanvas : public engine::Component {
public:
    float defaultWidth = 720.f;
    float defaultHeight = 1280.f;

protected:
    void Awake() override;
};

}  // namespace Extension::GUI
