/*
 * Writes the current world's strength into a label. The level event and the world-loaded event
 * both end in the same redraw, which reads the current world afresh, so the values they carry go
 * unused.
 */
#include "game/GUI/StrengthBarBrk_Qv.h"

#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"

namespace game {

// Draws once before subscribing, because the events only report later changes.
void StrengthBarBrk_Qv::Start() {
    UpdateStrength();
    onChangeLevel = StrengthDataBrk_Qv::OnChangeLevel.Subscribe([this](int level) { UpdateValue(level); });
    onLoadWorld =
        WorldLoaderBrk_Qv::OnLoadWorldComplete.Subscribe([this](const auto& world) { OnLoadWorld(world); });
}

void StrengthBarBrk_Qv::UpdateStrength() {
    const auto world = CurrentWorld::Get();
    // With no label, world or strength data, the label keeps its previous text.
    if (!strengthText || !world || !world->Strength) return;
    strengthText->text = world->Strength->CurrentStrength().ToString();
}

void StrengthBarBrk_Qv::UpdateValue(int) { UpdateStrength(); }

void StrengthBarBrk_Qv::OnLoadWorld(const std::shared_ptr<WorldDataBrk_Qv>&) { UpdateStrength(); }

}  // namespace game
