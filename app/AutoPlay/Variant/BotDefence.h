#pragma once

#include "app/AutoPlay/Behaviour.h"
#include "app/AutoPlay/Variant/HouseRoute.h"
#include "engine/core/Ref.h"

namespace variant {
class PlayerBot_Qv;
}

namespace app::variant {

// A bot carrying off one of the player's workers within sight: runs after it and spins (the attack key)
// once it is in reach, which knocks the worker loose and home. A thief that gets away is let go.
class BotDefence : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

    // The nearest bot within `sight` of `at` that carries a worker of the player's house; null for none.
    static ::variant::PlayerBot_Qv* Thief(const engine::Vector3& at, float sight);

private:
    engine::Ref<::variant::PlayerBot_Qv> thief;
    HouseRoute route;
    double lastSpinAt = -1.0;
};

}  // namespace app::variant
