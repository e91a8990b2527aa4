#pragma once

#include "engine/platform/Haptics.h"

namespace engine {
class Component;
}

namespace foundation {

// Short haptic pulses; the soft and medium ones obey the player's vibration switch.
class Vibrator {
public:
    // Always plays: no plain-vibration fall-back, gamepad rumble allowed, timed work hosted by `support`.
    static void Vibrate(engine::HapticType type, const engine::Component* support);
    static void SoftVibrate();
    static void MediumVibrate();
};

}  // namespace foundation
