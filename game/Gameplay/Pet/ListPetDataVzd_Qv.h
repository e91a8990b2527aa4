#pragma once

#include "foundation/Scripts/Datas/ListBaseData.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

namespace game {

// The pet catalogue, in catalogue order.
class ListPetDataVzd_Qv : public foundation::ListBaseData<PetDataVzd_Qv> {
public:
    int Max = 0;  // pets equipped at once

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
