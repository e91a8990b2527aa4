/*
 * Scans the whole path for the point nearest the character, then returns the unit direction of the
 * segment picked from it.
 */
#include "character_template/Scripts/EnvironmentForce/ForcePathAreaQx.h"

#include "engine/core/Debug.h"

namespace SimpleCharacter {

engine::Vector3 ForcePathAreaQx::GetForceDirection(engine::Vector3 characterPosition) const {
    const size_t count = path.size();
    if (count < 2) {
        if (!warnedShortPath)
            engine::Debug::LogWarning(name() + ": a force path needs at least two points; it pushes nowhere");
        warnedShortPath = true;
        return engine::Vector3::zero;
    }
    size_t nearest = 0;
    // Squared distances rank the points as true distances would, without a square root; on a tie
    // the earlier point stays.
    float best = (path[0] - characterPosition).sqrMagnitude();
    for (size_t i = 1; i < count; ++i) {
        const float d = (path[i] - characterPosition).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // With four points, nearest 1 gives the segment 1 to 2, while nearest 3, the last, steps back
    // to 2 to 3.
    const size_t from = nearest == count - 1 ? count - 2 : nearest;
    const size_t to = nearest + 1 >= count ? count - 1 : nearest + 1;
    return SafeNormalized(path[to] - path[from]);
}

}  // namespace SimpleCharacter
