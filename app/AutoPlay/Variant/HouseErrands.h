#pragma once

#include <optional>

#include "app/AutoPlay/Behaviour.h"
#include "app/AutoPlay/Variant/HouseRoute.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Button;
}
namespace variant {
class WorkerSlot_Qv;
}

namespace app::variant {

// The player's house, when the conveyor has nothing for him: spins an egg that is ready, sells the
// weakest worker when the house is full and the belt carries a better one the sale would pay for, locks
// the house from its pad now and then, and collects the piles, fullest first, in rounds: when they would
// buy what the belt carries, or now and then.
class HouseErrands : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

    enum class Kind { None, Spin, Sell, Lock, Collect };
    struct Errand {
        Kind kind = Kind::None;
        engine::Ref<::variant::WorkerSlot_Qv> slot;  // Spin, Sell, Collect
        engine::Vector3 to;
    };
    // What it would do now, standing at `at`; piles only in a collecting round.
    static Errand Next(bool lockDue, bool collectRound, const engine::Vector3& at);
    // What lies in the piles would buy a worker on the belt that the money alone does not.
    static bool PilesWouldBuy();

private:
    bool Tap(Pilot& pilot, const engine::Button* button);

    std::optional<Errand> errand;
    HouseRoute route;
    double lastTapAt = -1.0;
    double lastLockAt = -1.0;
    double pausedUntil = -1.0;
    bool collecting = false;
    double lastRoundAt = -1.0;
};

}  // namespace app::variant
