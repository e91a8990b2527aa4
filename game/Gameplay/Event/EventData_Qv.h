#pragma once

#include "engine/resources/DataReader.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Data/Level/WorkerQualityLava.h"

namespace game {

// One night event; the spawner picks the event worker of its quality.
class EventData_Qv : public foundation::BaseData {
public:
    WorkerQualityLava WorkerType = WorkerQualityLava::Normal;

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        reader.Read("WorkerType", WorkerType);
    }
};

}  // namespace game
