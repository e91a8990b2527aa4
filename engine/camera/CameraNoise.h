#pragma once

#include "engine/core/Component.h"

namespace engine {

// Beside a virtual camera: shakes it. The amplitude is in world units, the frequency in shakes per
// second of scaled time; an amplitude of 0 holds the camera still.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0.f;
    float frequencyGain = 1.f;
};

}  // namespace engine
