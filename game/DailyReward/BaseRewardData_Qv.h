#pragma once

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// A reward of the daily calendar. JSON: written inline where a day names it, its kind given by "Kind"
// ("Money", "Skin", "Worker").
class BaseRewardData_Qv : public foundation::BaseData {
public:
    ~BaseRewardData_Qv() override = 0;

    // Set: the cell's picture uses it. JSON: a material asset path.
    std::shared_ptr<engine::Material> RainbowAvatar;

    // Grants the reward; false when it could not be granted (nothing changed).
    virtual bool BeClaimed() = 0;
    virtual std::string GetDescription() const = 0;
    virtual engine::Sprite GetAvatar() const = 0;

    void Deserialize(const engine::DataReader& reader) override;
};

inline BaseRewardData_Qv::~BaseRewardData_Qv() = default;

}  // namespace game
