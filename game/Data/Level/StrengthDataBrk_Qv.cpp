/*
 * Runs a strength ladder whose level and experience live in the player preferences, while price,
 * required experience and strength are computed from the level by GrowOverLevels. Earn adds
 * experience and turns it into levels through SetCurrentExp and UpLevel until the rest no longer
 * meets the requirement. Each setter saves before it raises its event, so listeners that read back
 * get the new value.
 */
#include "game/Data/Level/StrengthDataBrk_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/LevelGrowth.h"
#include "game/Data/Level/SavedLevel.h"

namespace game {
using foundation::BigNumber;

int StrengthDataBrk_Qv::Level() const { return ReadSavedLevel(LevelKey()); }

void StrengthDataBrk_Qv::SetLevel(int value) {
    engine::PlayerPrefs::SetInt(LevelKey(), value);
    OnChangeLevel.Invoke(value);
}

BigNumber StrengthDataBrk_Qv::CurrentExp() const {
    return foundation::PlayerPrefsExtension::GetAmount(ExpKey(), BigNumber::Zero);
}

void StrengthDataBrk_Qv::SetCurrentExp(const BigNumber& value) {
    foundation::PlayerPrefsExtension::SetBigNumber(ExpKey(), value);
    // The requirement comes from the level saved at this moment. Earn takes the experience off
    // before it raises the level, so that event carries the requirement of the level being left.
    OnChangeExp.Invoke(value, CurrentExpRequire());
}

void StrengthDataBrk_Qv::UpLevel() {
    const int level = Level() + 1;
    SetLevel(level);
    GameAnalytics::Log("up_strength_level", {{"level", fmt::format("level_{}", level)}});
}

// One gain can climb several levels. With a base of 100, a factor of 2 and level 0, earning 350
// pays 100 and then 200, and ends at level 2 with 50 left, since the next level needs 400.
void StrengthDataBrk_Qv::Earn(const BigNumber& amount) {
    SetCurrentExp(CurrentExp() + amount);
    for (;;) {
        const BigNumber require = CurrentExpRequire();
        // A ladder whose requirement is nothing would level up forever on any experience.
        if (require <= BigNumber::Zero) {
            // Reported once per object; later gains still add to the saved experience but return
            // here without logging.
            if (reportedNoRequirement) return;
            reportedNoRequirement = true;
            engine::Debug::LogErrorFormat(
                "[Strength] ladder '{}' needs no experience at level {}; experience kept, no level gained",
                ID, Level());
            return;
        }
        if (CurrentExp() < require) return;
        SetCurrentExp(CurrentExp() - require);
        UpLevel();
    }
}

float StrengthDataBrk_Qv::GetCarrySpeed(const BigNumber& power, const BigNumber& weight) const {
    // Linear in the surplus of power over weight: a base of 5, power 30, weight 10 and a divisor
    // of 10 give 5 + 2 = 7. A weight above the power brings the speed below the base.
    return BaseCarrySpeed + ((power - weight) / CarrySpeedReduce).ToFloat();
}

// With nothing added per level this is the base times the factor to the power of the level: 100 at
// a factor of 1.5 costs 225 at level 2.
BigNumber StrengthDataBrk_Qv::GetPriceByFormula(int level) const {
    return GrowOverLevels(BaseUpgradePrice, priceMult, BigNumber::Zero, level);
}

BigNumber StrengthDataBrk_Qv::GetExpByFormula(int level) const {
    return GrowOverLevels(BaseUpgradeExp, expMult, BigNumber::Zero, level);
}

// Each level multiplies first and then adds: base 10, factor 2 and add 5 give 25 at level 1 and 55
// at level 2.
BigNumber StrengthDataBrk_Qv::GetStrength(int level) const {
    return GrowOverLevels(BaseStrength, strengthMult, strengthAdd, level);
}

void StrengthDataBrk_Qv::Deserialize(const engine::DataReader& reader) {
    BaseData::Deserialize(reader);
    reader.Read("BaseUpgradePrice", BaseUpgradePrice);
    reader.ReadFactor("priceMult", priceMult);
    reader.Read("BaseUpgradeExp", BaseUpgradeExp);
    reader.ReadFactor("expMult", expMult);
    reader.Read("BaseStrength", BaseStrength);
    reader.ReadFactor("strengthMult", strengthMult);
    reader.Read("strengthAdd", strengthAdd);
    reader.Read("BaseCarrySpeed", BaseCarrySpeed);
    reader.Read("CarrySpeedReduce", CarrySpeedReduce);
    reader.Read("MaxCarrySpeed", MaxCarrySpeed);
}

}  // namespace game
