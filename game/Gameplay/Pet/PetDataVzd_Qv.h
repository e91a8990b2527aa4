#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace game {

class ListPetDataVzd_Qv;

// One pet of the catalogue. Its equipped flag lives only in the store and is read on every access.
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

    // Every write of an equipped flag raises both, in this order, even when the value is unchanged.
    static inline engine::Event<const std::string&, bool> OnChangeUsing;
    static inline engine::Event<> OnUpdateUsingState;

    std::string USING_KEY() const { return "pet_using_" + ID; }
    bool IsUsing() const;
    void SetIsUsing(bool value);
    // Equips when a place is free; otherwise tells the player "Full slot!" and changes nothing.
    void TryEquip();
    // Owning also unlocks the next pet of the catalogue and re-equips the best ones.
    void Own(std::string_view placement) override;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
