/*
 * Gives the pedestal a wing's model and its speed text; without data no model is placed and the
 * text is left alone.
 */
#include "game/Gameplay/GetPoint/GetWingPoint_Qv.h"

#include "engine/core/TextFormat.h"
#include "engine/math/Mathf.h"
#include "game/Gameplay/GetPoint/PedestalModel.h"

namespace game {

engine::GameObject* GetWingPoint_Qv::PlaceModel(engine::Transform& parent) {
    return skinData ? PlaceResetModel(skinData->Template, parent) : nullptr;
}

void GetWingPoint_Qv::FillText() {
    if (!speedBoostText || !skinData) return;
    // BoostSpeed is a fraction: 0.5 is written as +50%, rounded to a whole percent.
    speedBoostText->text =
        engine::TextFormat::Format("SPEED <bounce><rainb>+{0}%</rainb></bounce>",
                                   {engine::Mathf::RoundToInt(skinData->BoostSpeed * 100.f)});
}

}  // namespace game
