/*
 * Writes the pets in use against the maximum at start and after each OnChangeUsing event.
 */
#include "game/GUI/PetCountText_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace game {

void PetCountText_Qv::Start() {
    UpdateCount();
    // The event's arguments are ignored, since UpdateCount reads the whole count again from the
    // catalogue.
    onChangeUsing =
        PetDataVzd_Qv::OnChangeUsing.Subscribe([this](const std::string&, bool) { UpdateCount(); });
}

void PetCountText_Qv::UpdateCount() {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    if (!text || !data || !data->Pets) return;
    text->text = engine::TextFormat::Format("{0}/{1}", {data->Pets->UsingCount(), data->Pets->Max});
}

}  // namespace game
