/*
 * Finds the closest stealer in one pass over the list, skipping null entries.
 */
#include "game/Player/StealerExtension.h"

namespace game {

IStealer* StealerExtension::GetNearest(const std::vector<IStealer*>& stealers, engine::Vector3 position) {
    IStealer* nearest = nullptr;
    float best = 0.f;
    for (IStealer* stealer : stealers) {
        if (!stealer) continue;
        const float distance = engine::Vector3::Distance(stealer->GetPosition(), position);
        // The first valid entry is taken whatever its distance, since best starts at 0 and no
        // distance is below that.
        if (!nearest || distance < best) {
            nearest = stealer;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace game
