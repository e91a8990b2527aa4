#pragma once

namespace engine {

// The player's quality choices, fresh with each runtime.
class QualitySettings {
public:
    // Scales every object's screen height before its LOD group picks a level: 2 keeps the finer
    // levels out to twice the distance. Values below 0 are taken as 0.
    static float lodBias();
    static void SetLodBias(float value);
};

}  // namespace engine
