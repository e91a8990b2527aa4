#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"
#include "foundation/Scripts/Datas/ThresholdConfig.h"

namespace game {

// A roller-world stat (speed or jump) that rises by saved level: a piecewise-linear value over the
// level, a geometric price ladder and the row sizes the upgrade tutorial points at.
//
// JSON: both lists need an entry, and `levelConfigs` levels must rise strictly; `costRate` must be
// positive. A file that breaks either is refused with the file and field named.
class StatsData : public foundation::BaseData {
public:
    // Band i ends at level Level_i and adds Value_i per level inside it.
    std::vector<foundation::ThresholdConfig<float>> levelConfigs;
    // The smallest row size worth pointing at, by level.
    std::vector<foundation::ThresholdConfig<int>> tutConfigs;
    float baseValue = 0.f;
    foundation::BigNumber baseCost;
    float costRate = 1.f;

    // (stat ID, new level) whenever a stat's level is written.
    static inline engine::Event<const std::string&, int> OnChangeLevel;

    std::string level_key() const { return "stats_level_" + ID; }
    int Level() const;
    void SetLevel(int value);

    float GetValue() const { return GetValue(Level()); }
    float GetValue(int level) const;
    foundation::BigNumber GetTotalCost(int fromLevel, int toLevel) const;
    foundation::BigNumber GetTotalCost(int levelStep) const {
        const int level = Level();
        return GetTotalCost(level, level + levelStep);
    }
    int GetLevelTut() const;

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace game
