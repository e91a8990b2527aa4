/*
 * Gives the pedestal a pet's body model and its bonus text; without data no model is placed and
 * the text is left alone.
 */
#include "game/Gameplay/GetPoint/GetPetPoint_Qv.h"

#include "engine/core/TextFormat.h"
#include "engine/math/Mathf.h"
#include "game/Gameplay/GetPoint/PedestalModel.h"

namespace game {

engine::GameObject* GetPetPoint_Qv::PlaceModel(engine::Transform& parent) {
    return data ? PlaceResetModel(data->BodyTemplate, parent) : nullptr;
}

void GetPetPoint_Qv::FillText() {
    if (!boostText || !data) return;
    // Bonus is a fraction: 0.25 becomes +25%, rounded to a whole percent.
    boostText->text = engine::TextFormat::Format("<bounce><rainb>+{0}%</rainb></bounce>",
                                                 {engine::Mathf::RoundToInt(data->Bonus * 100.f)});
}

}  // namespace game
