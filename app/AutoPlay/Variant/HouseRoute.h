#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace variant {
class Player_Qv;
class WorkerHouse_Qv;
}  // namespace variant

namespace app {
class Pilot;
}

namespace app::variant {

// Readings of the variant's player and his house that the buying and house behaviours share.
const ::variant::Player_Qv* ThePlayer();
::variant::WorkerHouse_Qv* PlayerHouse();
// Ready for a person's errand: the player plays, no popup covers the game.
bool CanPlay(Pilot& pilot);

// A walk to a point that may lie inside or outside the player's house: through the house's open front,
// never across its walls. It gives up on a point it makes no progress toward.
class HouseRoute {
public:
    // Steers one frame toward `to`; false once arrived within `reach` or given up.
    bool Walk(Pilot& pilot, const engine::Vector3& at, const engine::Vector3& to, float reach);
    // Given up on the current point: the caller picks another errand.
    bool GaveUp() const { return gaveUp; }
    void Reset();

private:
    std::optional<engine::Vector3> goal;
    double since = 0.0;
    float best = 0.f;
    bool gaveUp = false;
    bool passedDoor = false;  // on the way to the current point
};

}  // namespace app::variant
