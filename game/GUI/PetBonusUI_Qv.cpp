/*
 * Writes the pet catalogue's bonus as a whole percent, once at start and again on each
 * OnUpdateUsingState.
 */
#include "game/GUI/PetBonusUI_Qv.h"

#include "engine/core/TextFormat.h"
#include "engine/math/Mathf.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void PetBonusUI_Qv::Start() {
    onUpdateUsingState = PetDataVzd_Qv::OnUpdateUsingState.Subscribe([this] { UpdateText(); });
    UpdateText();
}

void PetBonusUI_Qv::UpdateText() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!text || !data || !data->Pets) return;
    // GetBonus is a fraction: 0.3 becomes "+30%".
    text->text =
        engine::TextFormat::Format("+{0}%", {engine::Mathf::RoundToInt(data->Pets->GetBonus() * 100.f)});
}

}  // namespace game
