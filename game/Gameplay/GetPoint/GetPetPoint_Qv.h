/*
 * Adapts a pet to ItemPedestal, whose Start asks these overrides for the item, the price, the text
 * and the model.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/GetPoint/ItemPedestal.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"

namespace game {

class GetPetPoint_Qv : public ItemPedestal {
public:
    std::shared_ptr<PetDataVzd_Qv> data;
    engine::Ref<engine::Text> boostText;

protected:
    // Null when no pet was set, which makes the base class hide the stand.
    foundation::LockedFeatureData* Item() const override { return data.get(); }
    int VideoPrice() const override { return data ? data->AdsPrice : 0; }
    engine::GameObject* PlaceModel(engine::Transform& parent) override;
    void FillText() override;
};

}  // namespace game
