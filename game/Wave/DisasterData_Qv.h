#pragma once

#include <memory>

#include "engine/resources/DataReader.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// One kind of disaster: the pooled model a wave shows, which carries the kind's contact component, and
// how fast the wave travels.
class DisasterData_Qv : public foundation::BaseData {
public:
    using Ptr = std::shared_ptr<DisasterData_Qv>;

    engine::Prefab DisasterTemplate;
    float DisasterSpeed = 10.f;  // world units per second

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
