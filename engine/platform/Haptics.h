#pragma once

#include <string>
#include <vector>

namespace engine {

class Component;

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

// Short haptic pulses. There is no motor here: each pulse asked for is kept, in order, for tests to read.
class Haptics {
public:
    struct Pulse {
        HapticType type;
        bool fallbackVibration;  // a plain vibration where the device has no haptics
        bool gamepadRumble;
        std::string hostName;  // the object whose component hosts the pulse's timed work; empty when none
    };

    static void Play(HapticType type, bool fallbackVibration, bool gamepadRumble, const Component* host);
    static const std::vector<Pulse>& Played();
    static void Clear();
};

}  // namespace engine
