#pragma once

#include <string>

#include "engine/resources/DataReader.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/Gameplay/Environment/EnvironmentSettings.h"

namespace game {

// One night event; the spawner picks the event worker of its quality, and the night wears its look.
class EventData_Qv : public foundation::BaseData {
public:
    WorkerQualityLava WorkerType = WorkerQualityLava::Normal;
    engine::Sprite Frame;
    EnvironmentSettings EnvSettings;
    bool AvtBig = false;  // a large picture: the notice board shows it smaller

    void Deserialize(const engine::DataReader& reader) override {
        BaseData::Deserialize(reader);
        reader.Read("WorkerType", WorkerType);
        std::string frame;
        reader.Read("Frame", frame);
        if (!frame.empty()) Frame = engine::Sprite::Named(frame);
        reader.Read("EnvSettings", EnvSettings);
        reader.Read("AvtBig", AvtBig);
    }
};

}  // namespace game
