#pragma once

namespace game {
class WorldManagerBrk_Qv;
}

namespace content {

// When a world's bots go stealing: two at a time, a new wave checked every 15 to 30 s, from the start of
// play (no earnings threshold), so a player's first seated worker is already at risk.
void SetUpBotStealing(game::WorldManagerBrk_Qv& manager);

}  // namespace content
