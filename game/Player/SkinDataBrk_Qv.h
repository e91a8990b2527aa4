/*
 * Adds a body model to the common shop item, so a skin is bought and worn through the same calls
 * as other outfit items.
 */
#pragma once

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

class SkinDataBrk_Qv : public ShopDataBrk_Qv {
public:
    engine::Prefab ModelTemplate;  // the pooled body model

    void Deserialize(const engine::DataReader& reader) override {
        ShopDataBrk_Qv::Deserialize(reader);
        reader.Read("ModelTemplate", ModelTemplate);
    }
};

}  // namespace game
