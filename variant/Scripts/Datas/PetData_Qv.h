#pragma once

#include <string>

#include "engine/resources/Prefab.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Datas/LockedFeatureData.h"
#include "game/Gameplay/Pet/Rarity.h"

namespace variant {

class ListWorkerData_Qv;

// A pet of the variant: locked until a worker of its rarity has been bought, then owned for a number of
// watched videos. Its flags live in the store and are read on every access; the has-worker flag, once
// set, stays.
class PetData_Qv : public foundation::LockedFeatureData {
public:
    game::Rarity Rarity = game::Rarity::Common;  // also the index of its aura
    int AdsTotal = 0;
    int boosterCoin = 0;   // percent, shown only
    int boosterSpeed = 0;  // percent, shown only
    engine::Sprite bgSprite;
    engine::Prefab PetTemplate;  // a pooled body carrying a PetFollower_Qv

    std::string USING_KEY() const { return "USING_" + ID; }
    std::string HAS_WORKER_KEY() const { return "HAS_WORKER_" + ID; }
    bool IsUsing() const;
    void SetIsUsing(bool value);
    void Use() { SetIsUsing(true); }
    void Unuse() { SetIsUsing(false); }
    bool IsHasWorker() const;
    void SetIsHasWorker(bool value);

    // Against the current world's full worker list.
    void CheckPetUnlocks();
    bool HasUnlockedRarity(const ListWorkerData_Qv& workers) const;

    // Refuses a rarity outside its enumeration.
    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
