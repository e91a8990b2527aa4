/*
 * Holds the base numbers and growth factors of a strength ladder and derives the current values
 * from them. The object keeps neither level nor experience: both are read from the preferences, so
 * requirement, strength and price are worked out anew at each call. Ladders with the same ID would
 * share their saved state.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "foundation/Scripts/Datas/BaseData.h"

namespace game {

// A world's strength ladder: bought levels and experience, saved per ladder ID.
class StrengthDataBrk_Qv : public foundation::BaseData {
public:
    foundation::BigNumber BaseUpgradePrice;
    // A factor of 1 leaves its value the same at every level.
    float priceMult = 1.f;
    foundation::BigNumber BaseUpgradeExp;
    float expMult = 1.f;
    foundation::BigNumber BaseStrength;
    float strengthMult = 1.f;
    // Added after the multiplication at each level, so later factors multiply it too.
    foundation::BigNumber strengthAdd;
    float BaseCarrySpeed = 0.f;
    // Divides the surplus of power over weight; the larger it is, the less that surplus changes
    // the speed.
    float CarrySpeedReduce = 1.f;
    float MaxCarrySpeed = 0.f;

    // Shared by all ladders; it carries the new level but not the ladder's ID.
    static inline engine::Event<int> OnChangeLevel;
    // (new experience, experience needed at the current level)
    static inline engine::Event<const foundation::BigNumber&, const foundation::BigNumber&> OnChangeExp;

    std::string LevelKey() const { return "strength_level_" + ID; }
    // Unlike LevelKey, this has no underscore before the ID. Experience is saved under exactly
    // this text, so another spelling would no longer find it.
    std::string ExpKey() const { return "strength_exp" + ID; }

    int Level() const;
    void SetLevel(int value);
    foundation::BigNumber CurrentExp() const;
    void SetCurrentExp(const foundation::BigNumber& value);
    foundation::BigNumber CurrentExpRequire() const { return GetExpByFormula(Level()); }
    foundation::BigNumber CurrentStrength() const { return GetStrength(Level()); }
    foundation::BigNumber NextStrength() const { return GetStrength(Level() + 1); }
    foundation::BigNumber UpgradePrice() const { return GetPriceByFormula(Level()); }

    void UpLevel();
    void Earn(const foundation::BigNumber& amount);
    float GetCarrySpeed(const foundation::BigNumber& power, const foundation::BigNumber& weight) const;
    void AddLevel() {}

    foundation::BigNumber GetPriceByFormula(int level) const;
    foundation::BigNumber GetExpByFormula(int level) const;
    foundation::BigNumber GetStrength(int level) const;

    void Deserialize(const engine::DataReader& reader) override;

private:
    // Set at the first report by Earn and not saved, so a newly loaded ladder can report again.
    bool reportedNoRequirement = false;
};

}  // namespace game
