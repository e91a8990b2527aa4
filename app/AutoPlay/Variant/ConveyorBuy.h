#pragma once

#include <map>

#include "app/AutoPlay/Behaviour.h"
#include "app/AutoPlay/Variant/HouseRoute.h"
#include "engine/core/Ref.h"

namespace variant {
class Worker_Qv;
}

namespace app::variant {

// While the house has a free seat and the money pays for a worker riding the conveyor: walks up to the
// dearest of them (the nearest among equals), stands in its button's reach and taps the buy button. A
// worker it cannot reach is let ride on.
class ConveyorBuy : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

    // The worker it would walk to now; null when none is worth it.
    static ::variant::Worker_Qv* Choose(const engine::Vector3& at, const std::map<int, double>& passedOver);

private:
    engine::Ref<::variant::Worker_Qv> target;
    // Workers it gave up on (pooled: an id comes back as another worker), by instance id, until when.
    std::map<int, double> passedOver;
    HouseRoute route;
    double lastTapAt = -1.0;
};

}  // namespace app::variant
