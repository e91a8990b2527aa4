/*
 * Turns the axis into a unit vector, sets the two ends around p by the pivot, and finally orders
 * them.
 */
#include "foundation/Scripts/Animations/YoyoPath.h"

namespace HjExtension::Animation {

std::array<engine::Vector3, 2> YoyoPath::Compute(engine::Vector3 p, AnimAxis axis, AnimPivot pivot,
                                                 float distance, bool reverse) {
    engine::Vector3 direction;
    switch (axis) {
        case AnimAxis::X:
            direction = engine::Vector3(1.f, 0.f, 0.f);
            break;
        case AnimAxis::Y:
            direction = engine::Vector3(0.f, 1.f, 0.f);
            break;
        case AnimAxis::Z:
            direction = engine::Vector3(0.f, 0.f, 1.f);
            break;
    }
    engine::Vector3 a = p;
    engine::Vector3 b = p + direction * distance;
    // For a y of 2 and distance 1 along Y, Center gives 1.5 to 2.5, Negative 1 to 2, and the
    // default above 2 to 3.
    if (pivot == AnimPivot::Center) {
        a = p - direction * (distance * 0.5f);
        b = p + direction * (distance * 0.5f);
    } else if (pivot == AnimPivot::Negative) {
        a = p - direction * distance;
        b = p;
    }
    // The span stays the same; only the end that comes first changes.
    if (reverse) return {b, a};
    return {a, b};
}

}  // namespace HjExtension::Animation
