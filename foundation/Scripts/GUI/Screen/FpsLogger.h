#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Extension::GUI {

// A frame-rate read-out for testing: the frames of each second of game time, green or red.
class FpsLogger : public engine::Component {
public:
    bool showFps = false;
    engine::Ref<engine::Text> fpsText;
    engine::Color goodFpsColor{0.f, 1.f, 0.f, 1.f};
    engine::Color badFpsColor{1.f, 0.f, 0.f, 1.f};
    int goodFps = 55;
    int fpsCount = 0;
    float nextTime = 0.f;

protected:
    void Update() override;
};

}  // namespace Extension::GUI
