/*
 * Adapts a weapon to ItemPedestal, with the item, the price and the model all read from one data
 * record.
 */
#pragma once

#include <memory>

#include "game/Gameplay/GetPoint/ItemPedestal.h"
#include "game/Player/WeaponData_Qv.h"

namespace game {

class GetWeaponPoint_Qv : public ItemPedestal {
public:
    std::shared_ptr<WeaponData_Qv> data;

protected:
    // Null without data, so the stand is hidden at Start.
    foundation::LockedFeatureData* Item() const override { return data.get(); }
    int VideoPrice() const override { return data ? data->AdPrice : 0; }
    engine::GameObject* PlaceModel(engine::Transform& parent) override;
};

}  // namespace game
