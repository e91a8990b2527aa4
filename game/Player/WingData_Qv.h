/*
 * Extends the common shop item with a wing prefab and a boost speed, both read after the base
 * fields so that shop data loads the same way.
 */
#pragma once

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

class WingData_Qv : public ShopDataBrk_Qv {
public:
    engine::Prefab Template;  // the pooled wing object
    float BoostSpeed = 0.f;

    void Deserialize(const engine::DataReader& reader) override {
        ShopDataBrk_Qv::Deserialize(reader);
        reader.Read("Template", Template);
        reader.Read("BoostSpeed", BoostSpeed);
    }
};

}  // namespace game
