/*
 * Computes a stat's value and upgrade prices from its configured bands and cost rate, and keeps
 * its level in the player preferences under a key made from its ID. SetLevel announces each write,
 * which is how displays and listeners learn of it. Deserialize refuses data the formulas cannot
 * work with.
 */
#include "game/Roller/StatsData.h"

#include <algorithm>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "game/Data/Level/SavedLevel.h"

namespace game {

int StatsData::Level() const { return ReadSavedLevel(level_key()); }

void StatsData::SetLevel(int value) {
    // Store before announcing: subscribers read the saved level again and would otherwise show the
    // old one.
    engine::PlayerPrefs::SetInt(level_key(), value);
    OnChangeLevel.Invoke(ID, value);
}

// With bands ending at 10 (2 per level) and 30 (1 per level) and a baseValue of 5, level 15 gives
// 10*2 + 5*1 + 5 = 30.
float StatsData::GetValue(int level) const {
    float sum = 0.f;
    int remaining = level;
    int previousEnd = 0;
    for (const auto& config : levelConfigs) {
        // Level is where the band ends counted from zero, so its width is the distance from the
        // previous end.
        const int band = config.Level - previousEnd;
        previousEnd = config.Level;
        sum += config.Value * static_cast<float>(std::min(band, remaining));
        if (remaining - band <= 0) return sum + baseValue;
        remaining -= band;
    }
    // Beyond the last band the last band's slope goes on.
    if (!levelConfigs.empty() && remaining > 0)
        sum += levelConfigs.back().Value * static_cast<float>(remaining);
    return sum + baseValue;
}

// Sums the price of the steps from fromLevel up to, but not including, toLevel. With baseCost 100
// and costRate 2, going from 1 to 3 costs 200 * (4 - 1) / 1 = 600, which is 200 + 400.
foundation::BigNumber StatsData::GetTotalCost(int fromLevel, int toLevel) const {
    if (toLevel <= fromLevel) return foundation::BigNumber(0.0);
    const double rate = costRate;
    const foundation::BigNumber first = baseCost * std::pow(rate, fromLevel);
    const float divisor = costRate - 1.f;
    // A flat ladder: the geometric sum's quotient is 0/0, every step costs the first.
    if (divisor == 0.f) return first * static_cast<double>(toLevel - fromLevel);
    const double growth = std::pow(rate, toLevel - fromLevel) - 1.0;
    // A shrinking ladder has both terms negative; the same quotient with both signs flipped keeps the
    // factors positive.
    if (divisor < 0.f) return first * -growth / -divisor;
    return first * growth / divisor;
}

int StatsData::GetLevelTut() const {
    if (tutConfigs.empty()) return 0;
    const int level = Level();
    for (const auto& config : tutConfigs) {
        // The first entry at or above the level wins, so list order matters; past the last entry
        // its value goes on.
        if (config.Level >= level) return config.Value;
    }
    return tutConfigs.back().Value;
}

void StatsData::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Required("levelConfigs", levelConfigs);
    reader.Required("tutConfigs", tutConfigs);
    reader.Read("baseValue", baseValue);
    reader.Read("baseCost", baseCost);
    reader.ReadFactor("costRate", costRate);
    if (levelConfigs.empty()) reader.Fail(reader.Field("levelConfigs"), "needs at least one band");
    if (tutConfigs.empty()) reader.Fail(reader.Field("tutConfigs"), "needs at least one entry");
    int previous = 0;
    for (size_t i = 0; i < levelConfigs.size(); ++i) {
        const int end = levelConfigs[i].Level;
        // Starting from 0 makes the first band end at 1 or later. A band of no or negative width
        // would upset the subtraction in GetValue.
        if (end <= previous) {
            reader.Fail(reader.Field("levelConfigs[" + std::to_string(i) + "].Level"),
                        "must be above the previous band's end (" + std::to_string(previous) + ")");
        }
        previous = end;
    }
    // Written as a negation so that NaN is refused too.
    if (!(costRate > 0.f)) reader.Fail(reader.Field("costRate"), "must be above 0");
}

}  // namespace game
