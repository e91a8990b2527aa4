#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace app::live {

// What a person learns of the lava world: the warning line says the lava is coming, and the lava floods
// parts of the field. Read at most once a frame, however many workers and roads are weighed against it.
class LavaWatch {
public:
    // The lava is coming within seconds, or is up.
    bool Danger(Sight& sight);
    bool InLava(Sight& sight, const engine::Vector3& at, float margin);
    bool CrossesLava(Sight& sight, const engine::Vector3& from, const engine::Vector3& to);
    // The lava is coming or up, and the way from `from` to `to` runs into it.
    bool OnCourse(Sight& sight, const engine::Vector3& from, const engine::Vector3& to);
    // Out of the lava by the shortest way when standing in it; else round it toward `goal`.
    engine::Vector3 Waypoint(Sight& sight, const engine::Vector3& at, const engine::Vector3& goal);

    static constexpr float kMargin = 1.5f;  // metres kept from the lava's edge

private:
    struct Area {
        float minX, maxX, minZ, maxZ;
    };
    // Where each zone's lava spreads, seen from above.
    const std::vector<Area>& Areas(Sight& sight);
    static bool SeesDanger(Sight& sight);

    int dangerFrame = -1;
    bool danger = false;
    int areasFrame = -1;
    std::vector<Area> areas;
};

}  // namespace app::live
