/*
 * Extends the common shop item with a weapon prefab and three numbers for its reach and push.
 */
#pragma once

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

class WeaponData_Qv : public ShopDataBrk_Qv {
public:
    engine::Prefab Template;  // the pooled weapon
    float Range = 0.f;
    float Force = 0.f;
    float UpForce = 0.f;

    // The base part is read first, from the same reader, so price, rarity and list link load as
    // for other items.
    void Deserialize(const engine::DataReader& reader) override {
        ShopDataBrk_Qv::Deserialize(reader);
        reader.Read("Template", Template);
        reader.Read("Range", Range);
        reader.Read("Force", Force);
        reader.Read("UpForce", UpForce);
    }
};

}  // namespace game
