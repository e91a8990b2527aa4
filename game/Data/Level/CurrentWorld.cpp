/*
 * Tells which world is current by asking the registered source at each call; nothing is cached
 * here.
 */
#include "game/Data/Level/CurrentWorld.h"

#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

std::shared_ptr<WorldDataBrk_Qv> CurrentWorld::Get() { return source ? source() : nullptr; }

GameMode CurrentWorld::Mode() {
    const auto world = Get();
    return world ? world->CurrentMode() : GameMode::LvMode;
}

}  // namespace game
