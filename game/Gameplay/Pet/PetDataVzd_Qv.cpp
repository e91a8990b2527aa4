#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

#include "engine/resources/DataReader.h"

namespace game {

void PetDataVzd_Qv::Deserialize(const engine::DataReader& reader) {
    LockedFeatureData::Deserialize(reader);
    reader.Read("CustomAvatar", CustomAvatar);
    reader.Read("Rarity", Rarity);
    reader.Read("Price", Price);
    reader.Read("Bonus", Bonus);
    reader.Read("BodyTemplate", BodyTemplate);
    reader.Read("MustWatchAds", MustWatchAds);
    reader.Read("AdsPrice", AdsPrice);
}

}  // namespace game
