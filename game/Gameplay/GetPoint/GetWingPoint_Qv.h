/*
 * Adapts a wing to ItemPedestal by supplying the item, the price, the model and a text with the
 * speed bonus.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/GetPoint/ItemPedestal.h"
#include "game/Player/WingData_Qv.h"

namespace game {

class GetWingPoint_Qv : public ItemPedestal {
public:
    std::shared_ptr<WingData_Qv> skinData;
    engine::Ref<engine::Text> speedBoostText;

protected:
    foundation::LockedFeatureData* Item() const override { return skinData.get(); }
    // The 0 covers a missing wing; Start leaves before asking the price in that case.
    int VideoPrice() const override { return skinData ? skinData->AdPrice : 0; }
    engine::GameObject* PlaceModel(engine::Transform& parent) override;
    void FillText() override;
};

}  // namespace game
