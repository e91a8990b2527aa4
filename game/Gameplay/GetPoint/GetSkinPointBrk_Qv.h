/*
 * Adapts a skin to ItemPedestal; it has no text of its own, so the base's empty FillText stays in
 * use.
 */
#pragma once

#include <memory>

#include "game/Gameplay/GetPoint/ItemPedestal.h"
#include "game/Player/SkinDataBrk_Qv.h"

namespace game {

class GetSkinPointBrk_Qv : public ItemPedestal {
public:
    std::shared_ptr<SkinDataBrk_Qv> skinData;

protected:
    // The pointer stays owned by skinData.
    foundation::LockedFeatureData* Item() const override { return skinData.get(); }
    int VideoPrice() const override { return skinData ? skinData->AdPrice : 0; }
    engine::GameObject* PlaceModel(engine::Transform& parent) override;
};

}  // namespace game
