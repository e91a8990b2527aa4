#include "game/GUI/LevelUpGUI_Qv.h"

#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"

namespace game {

void LevelUpGUI_Qv::Open() {
    ShowMrecGUI::Open();
    const auto world = CurrentWorld::Get();
    if (!world || !world->Strength) return;
    const StrengthDataBrk_Qv& ladder = *world->Strength;
    if (currentStrength) currentStrength->text = ladder.CurrentStrength().ToString();
    // Below level 0 the ladder gives its base, so a first level-up shows the base twice.
    if (prevStrength) prevStrength->text = ladder.GetStrength(ladder.Level() - 1).ToString();
}

}  // namespace game
