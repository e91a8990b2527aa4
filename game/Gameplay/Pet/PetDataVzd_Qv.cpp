/*
 * Keeps a pet's equipped flag in the player prefs under a key made from its ID, and makes owning a
 * pet update the equipped set. Own runs the base class step and the logging, then asks the
 * catalogue to unlock the next pet and equip the best. That call comes back here through
 * SetIsUsing and TryEquip, whose writes raise the events listeners react to.
 */
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"

namespace game {

bool PetDataVzd_Qv::IsUsing() const { return foundation::PlayerPrefsExtension::GetBool(USING_KEY(), false); }

void PetDataVzd_Qv::SetIsUsing(bool value) {
    // Stored before the events are raised, because listeners such as PetFollowVzd_Qv read the
    // flags again instead of using the arguments.
    foundation::PlayerPrefsExtension::SetBool(USING_KEY(), value);
    OnChangeUsing.Invoke(ID, value);
    OnUpdateUsingState.Invoke();
}

void PetDataVzd_Qv::TryEquip() {
    const auto manager = Manager.lock();
    if (!manager) {
        engine::Debug::LogErrorFormat("[Pet] '{}' belongs to no catalogue; not equipped", ID);
        return;
    }
    // With Max 3, two pets in use leave room for this one; with three in use the message is shown
    // and no event is raised.
    if (manager->UsingCount() < manager->Max) {
        SetIsUsing(true);
    } else {
        GameNotice::Show("Full slot!");
    }
}

void PetDataVzd_Qv::Own(std::string_view placement) {
    // Has to come before EquipBest, which considers only pets whose IsOwned is true.
    LockedFeatureData::Own(placement);
    GameAnalytics::Parameters parameters{{"location", std::string(placement)}, {"id", ID}};
    if (const auto world = CurrentWorld::Get()) parameters.push_back(world->StrengthParam());
    GameAnalytics::Log("own_pet", std::move(parameters));

    const auto manager = Manager.lock();
    if (!manager) {
        engine::Debug::LogErrorFormat("[Pet] '{}' belongs to no catalogue; owned but not equipped", ID);
        return;
    }
    manager->UnlockNextPet(*this);
    manager->EquipBest();
}

void PetDataVzd_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    reader.Read("CustomAvatar", CustomAvatar);
    reader.Read("Rarity", Rarity);
    reader.Read("Price", Price);
    reader.Read("Bonus", Bonus);
    reader.Read("BodyTemplate", BodyTemplate);
    reader.Read("MustWatchAds", MustWatchAds);
    reader.ReadCount("AdsPrice", AdsPrice);
}

}  // namespace game
