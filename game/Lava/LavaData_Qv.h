#pragma once

#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// The heights of one lava zone: empty at minY, full at maxY (world heights).
class LavaData_Qv : public foundation::BaseData {
public:
    float minY = 0.f;
    float maxY = 0.f;

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        reader.Read("minY", minY);
        reader.Read("maxY", maxY);
    }
};

}  // namespace game
