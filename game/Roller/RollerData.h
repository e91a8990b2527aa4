#pragma once

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

// A roller-skate item of the roller world's shop.
class RollerData : public ShopDataBrk_Qv {
public:
    engine::Prefab RollerTemplate;  // the pooled skate put on both feet
    float SpeedBonus = 0.f;
    float MoneyBonus = 0.f;

    // For asset authors: names the asset after the skate it puts on.
    void RenameFromTemplate() {
        if (RollerTemplate) SetName(RollerTemplate.name() + "Data");
    }

    void Deserialize(const engine::DataReader& reader) override {
        ShopDataBrk_Qv::Deserialize(reader);
        reader.Read("RollerTemplate", RollerTemplate);
        reader.Read("SpeedBonus", SpeedBonus);
        reader.Read("MoneyBonus", MoneyBonus);
    }
};

}  // namespace game
