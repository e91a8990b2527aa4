/*
 * Loads the five booster assets from their resource paths and sets up the manager that offers two
 * of them. The buttons and the manager go through the same loader functions, so a path is changed
 * in one place for both.
 */
#include "content/Builders/Boosters.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/Gameplay/Booster/BoosterManagerBrk_Qv.h"

namespace content {

std::shared_ptr<game::ShieldBoosterBrk_Qv> ShieldBooster() {
    return engine::Resources::Load<game::ShieldBoosterBrk_Qv>(kShieldBoosterData);
}
std::shared_ptr<game::SpeedBoosterBrk_Qv> SpeedUpBooster() {
    return engine::Resources::Load<game::SpeedBoosterBrk_Qv>(kSpeedUpBoosterData);
}
std::shared_ptr<game::DoubleJumpBooster> DoubleJumpBoosterData() {
    return engine::Resources::Load<game::DoubleJumpBooster>(kDoubleJumpBoosterData);
}
std::shared_ptr<game::IncomeBoosterBrk_Qv> IncomeBooster() {
    return engine::Resources::Load<game::IncomeBoosterBrk_Qv>(kIncomeBoosterData);
}
std::shared_ptr<game::StopLavaBoosterBrk_Qv> StopLavaBooster() {
    return engine::Resources::Load<game::StopLavaBoosterBrk_Qv>(kStopLavaBoosterData);
}

// A booster that fails to load still takes its place as a null entry, so the list has five entries
// and callers must test each one.
std::vector<game::BoosterBrk_Qv::Ptr> AllBoosters() {
    return {ShieldBooster(), SpeedUpBooster(), DoubleJumpBoosterData(), IncomeBooster(), StopLavaBooster()};
}

// An offer every half minute at most, ten seconds more for each one passed over.
void BuildBoosterManager() {
    auto& manager =
        engine::GameObject::Create(kBoosterManagerName).AddComponent<game::BoosterManagerBrk_Qv>();
    // Shield and lava stop are given equal pacing, but through separate fields, so one can be
    // changed without the other.
    manager.shieldBooster = ShieldBooster();
    manager.stopLavaBooster = StopLavaBooster();
    manager.baseShieldDelay = 30.f;
    manager.increaseShieldDelay = 10.f;
    manager.baseStopLavaDelay = 30.f;
    manager.increaseStopLavaDelay = 10.f;
}

}  // namespace content
