#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "app/AutoPlay/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {
class WorkerHouseBrk_Qv;
}  // namespace game

namespace app::live {

class HouseDoor;

// The player's own house: room for what he carries (selling the weakest worker when every slot is
// taken), the fullest pile, a worker upgrade the money covers. He walks in through the door and taps
// the house button he stands at; a chore that does not get done waits a while.
class HouseChores : public Behaviour {
public:
    explicit HouseChores(std::shared_ptr<HouseDoor> door) : door(std::move(door)) {}
    bool Act(Pilot& pilot) override;

private:
    // Where the house wants the player; taps the button there when it shows. None when it wants nothing.
    std::optional<engine::Vector3> Target(Pilot& pilot, game::WorkerHouseBrk_Qv& home);
    void TapShown(Pilot& pilot, const engine::Component* follower);

    std::shared_ptr<HouseDoor> door;
    std::optional<engine::Vector3> goal;
    double goalSince = 0.0;
    double pausedUntil = -1.0;
    double lastTapAt = -1.0;
};

}  // namespace app::live
