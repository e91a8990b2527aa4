#pragma once

namespace game {

// Geometry shared by the spawner and the bots.
struct GameplayUtilitiesBrk_Qv {
    // Uniform inside segments i..j (either order, clamped) of [a, b] cut into `segments` equal parts; a
    // itself when there are no segments.
    static float GetRandomInSegmentRange(float a, float b, int segments, int i, int j);
};

}  // namespace game
