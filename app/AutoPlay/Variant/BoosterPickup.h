#pragma once

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace variant {
class GetBoosterPoint_Qv;
}  // namespace variant

namespace app::variant {

// Now and then, a booster from the map: walk to the nearest point that offers one and tap its get
// button once it shows; the video that follows pays for it. A point that can't be reached is left for a
// while.
class BoosterPickup : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    ::variant::GetBoosterPoint_Qv* Nearest(Pilot& pilot, const engine::Vector3& at) const;

    double lastTakenAt = -1.0;
    double walkSince = -1.0;
    double gaveUpAt = -1.0;
    float bestDistance = 0.f;
};

}  // namespace app::variant
