#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace game {
class JumpItem_Qv;
class SpeedItem_Wq;
class StatsData;
class UpgradeItem;
}  // namespace game

namespace content {

// The upgrade windows' rows as a designer lays them out: at `position` on the window, the levels
// labels on the left, the price and the money button in the middle, the ad button on the right.
game::JumpItem_Qv& JumpItemRow(engine::GameObject& window, int jumpValue, int adsPrice,
                               engine::Vector2 position);
game::SpeedItem_Wq& SpeedItemWqRow(engine::GameObject& window, int speedValue, int adsPrice,
                                   engine::Vector2 position);
game::UpgradeItem& UpgradeItemRow(engine::GameObject& window, std::shared_ptr<game::StatsData> stats,
                                  int upgradeValue, int adsPrice, engine::Vector2 position);

}  // namespace content
