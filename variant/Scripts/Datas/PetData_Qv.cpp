/*
 * Keeps a pet's in-use and has-worker flags in PlayerPrefs and loads its authored fields. The
 * has-worker flag is raised once a worker of the pet's rarity has been bought in the current
 * world.
 */
#include "variant/Scripts/Datas/PetData_Qv.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/SizeRarity.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {
using foundation::PlayerPrefsExtension;

bool PetData_Qv::IsUsing() const { return PlayerPrefsExtension::GetBool(USING_KEY(), false); }

void PetData_Qv::SetIsUsing(bool value) { PlayerPrefsExtension::SetBool(USING_KEY(), value); }

bool PetData_Qv::IsHasWorker() const { return PlayerPrefsExtension::GetBool(HAS_WORKER_KEY(), false); }

void PetData_Qv::SetIsHasWorker(bool value) { PlayerPrefsExtension::SetBool(HAS_WORKER_KEY(), value); }

// Needs a current world with a worker list; without one it logs a warning and leaves the flag
// alone, so a later call can still set it. The flag is never cleared here, so a pet that earned it
// in one world keeps it in another.
void PetData_Qv::CheckPetUnlocks() {
    if (IsHasWorker()) return;
    const auto world = WorldLoader_Qv::CurrentWorld();
    if (!world || !world->AllWorkers) {
        engine::Debug::LogWarningFormat("[PetData] no current world's workers to unlock pet '{}' by", ID);
        return;
    }
    if (HasUnlockedRarity(*world->AllWorkers)) SetIsHasWorker(true);
}

bool PetData_Qv::HasUnlockedRarity(const ListWorkerData_Qv& workers) const {
    return std::any_of(workers.Datas.begin(), workers.Datas.end(), [this](const auto& worker) {
        // The rarity must match exactly: a bought worker of a higher rarity does not count.
        return worker && worker->Rarity == Rarity && worker->BoughtCount() > 0;
    });
}

void PetData_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    reader.Read("Rarity", Rarity);
    // Compared as integers because the enum can hold a number that names no rarity; the accepted
    // range is 0 to kRarityCount - 1.
    if (static_cast<int>(Rarity) < 0 || static_cast<int>(Rarity) >= kRarityCount)
        reader.Fail(reader.Field("Rarity"), "is out of range");
    reader.Read("AdsTotal", AdsTotal);
    reader.Read("boosterCoin", boosterCoin);
    reader.Read("boosterSpeed", boosterSpeed);
    std::string background;
    reader.Read("bgSprite", background);
    // An empty name leaves bgSprite as it was instead of looking up a sprite.
    if (!background.empty()) bgSprite = engine::Sprite::Named(background);
    reader.Read("PetTemplate", PetTemplate);
}

}  // namespace variant
