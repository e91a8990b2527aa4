#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace app {
class Sight;
}  // namespace app

namespace app::live {

// When nothing else wants the player: the road between the field's centre and each house's start
// point in turn, a leg given up when it makes no progress.
class Wander : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    static std::vector<engine::Vector3> Road(Sight& sight);

    size_t next = 0;
    std::optional<engine::Vector3> target;
    double targetSince = 0.0;
    float bestDistance = 0.f;
    int stopsSeen = 0;
};

}  // namespace app::live
