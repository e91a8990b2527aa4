/*
 * Adds up the distances between neighbouring corners; an empty or one-corner path gives 0.
 */
#include "engine/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
    float total = 0.f;
    for (size_t i = 1; i < pathCorners.size(); ++i)
        total += Vector3::Distance(pathCorners[i - 1], pathCorners[i]);
    return total;
}

}  // namespace engine
