/*
 * Counts pets gained and pets equipped for the run summary, each from its own event, with both
 * totals zeroed by StartPetTally.
 */
#include "content/Scenes/PetTally.h"

#include "engine/core/Event.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace content {

namespace {
int owned = 0;
int equipped = 0;
engine::Subscription onOwned;
engine::Subscription onChangeUsing;
}  // namespace

void StartPetTally() {
    owned = 0;
    equipped = 0;
    onOwned = foundation::LockedFeatureData::OnOwned.Subscribe([](const std::string& id) {
        const game::DataManagerBrk_Qv* data = game::DataManagerBrk_Qv::Ins();
        // The event passes just an id, so the pet list decides whether it is a pet; without the
        // data manager or its list nothing is counted.
        if (data && data->Pets && data->Pets->Has(id)) ++owned;
    });
    onChangeUsing = game::PetDataVzd_Qv::OnChangeUsing.Subscribe([](const std::string&, bool isUsing) {
        // Taking a pet off is ignored, so equipping one pet, removing it and equipping it again
        // gives 2.
        if (isUsing) ++equipped;
    });
}

void DescribePetTally(std::vector<std::pair<std::string, std::string>>& out) {
    out.emplace_back("pets_owned", std::to_string(owned));
    out.emplace_back("pets_equipped", std::to_string(equipped));
}

}  // namespace content
