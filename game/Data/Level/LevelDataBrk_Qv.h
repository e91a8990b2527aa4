/*
 * Holds the numbers of one ladder step and fills them from JSON.
 */
#pragma once

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// One step of a level ladder, reached with earned money.
class LevelDataBrk_Qv : public foundation::BaseData {
public:
    float MoneyMultiply = 1.f;
    int CalculateLevel = 0;
    // The price of reaching this step from the one below: ListLevelDataBrk_Qv::AddMoney compares
    // the ladder's earned money with it and takes it off when the step is climbed.
    foundation::BigNumber UpgradePrice;
    foundation::BigNumber BonusMoney;

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        reader.Read("MoneyMultiply", MoneyMultiply);
        reader.Read("CalculateLevel", CalculateLevel);
        reader.Read("UpgradePrice", UpgradePrice);
        reader.Read("BonusMoney", BonusMoney);
    }
};

}  // namespace game
