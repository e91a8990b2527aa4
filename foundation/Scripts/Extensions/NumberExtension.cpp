#include "foundation/Scripts/Extensions/NumberExtension.h"

#include <climits>
#include <cmath>

namespace foundation {

int NumberExtension::GetMbSize(int64_t byteSize) {
    const float mb = std::ceil(static_cast<float>(byteSize) / 1048576.f);
    // Beyond the int range only for absurd sizes; keep the conversion defined.
    if (mb >= 2147483647.f) return INT_MAX;
    if (mb <= -2147483648.f) return INT_MIN;
    return static_cast<int>(mb);
}

int NumberExtension::CompareAngle(float sourceAngle, float otherAngle) {
    float d = otherAngle - sourceAngle;
    if (d < -180.f) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return d > 0.f ? 1 : (d < 0.f ? -1 : 0);
}

}  // namespace foundation
