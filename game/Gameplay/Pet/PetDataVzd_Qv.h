#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace game {

class ListPetDataVzd_Qv;

// One pet of the catalogue.
class PetDataVzd_Qv : public foundation::LockedFeatureData {
public:
    std::shared_ptr<engine::Material> CustomAvatar;
    std::weak_ptr<ListPetDataVzd_Qv> Manager;  // set by the catalogue that holds it
    game::Rarity Rarity = game::Rarity::Common;
    foundation::BigNumber Price;
    float Bonus = 0.f;
    engine::Prefab BodyTemplate;
    bool MustWatchAds = false;
    int AdsPrice = 0;

    // Raised whenever a pet's equipped state changes.
    static inline engine::Event<> OnUpdateUsingState;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
