#include "game/Manager/WorldLoaderBrk_Qv.h"

#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

std::shared_ptr<WorldDataBrk_Qv> WorldLoaderBrk_Qv::CurrentWorld() {
    const WorldLoaderBrk_Qv* loader = Ins();
    return loader ? loader->currentWorld : nullptr;
}

GameMode WorldLoaderBrk_Qv::CurrentMode() {
    const auto world = CurrentWorld();
    return world ? world->CurrentMode() : GameMode::LvMode;
}

}  // namespace game
