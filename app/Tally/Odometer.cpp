/*
 * Adds up the horizontal length between consecutive positions, ignoring height; a step of 3 metres
 * or more adds nothing but still becomes the next starting point.
 */
#include "app/Tally/Odometer.h"

#include <cmath>

namespace app {
namespace {
constexpr float kTeleport = 3.f;  // metres in one frame
}  // namespace

void Odometer::Step(std::optional<engine::Vector3> at) {
    if (at && last) {
        const float dx = at->x - last->x;
        const float dz = at->z - last->z;
        const float step = std::sqrt(dx * dx + dz * dz);
        if (step < kTeleport) metres += step;
    }
    last = at;
}

}  // namespace app
