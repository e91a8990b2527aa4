/*
 * Keeps a skin's unlock progress as a saved count and sets it against the authored total to tell
 * how far the unlock has come.
 */
#include "variant/Scripts/Datas/SkinData_Qv.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/DataReader.h"
#include "game/Data/Level/SavedLevel.h"

namespace variant {

int SkinData_Qv::UnlockProgress() const { return game::ReadSavedCount(progressKey()); }

void SkinData_Qv::SetUnlockProgress(int value) { engine::PlayerPrefs::SetInt(progressKey(), value); }

float SkinData_Qv::UnlockPercent() const {
    // Gives a fraction, not a percentage: 3 of 4 is 0.75. Without the casts, integer division
    // would give 0 there.
    return static_cast<float>(UnlockProgress()) / static_cast<float>(TotalUnlockProgress);
}

void SkinData_Qv::Deserialize(const engine::DataReader& reader) {
    ShopData_Qv::Deserialize(reader);
    reader.Read("ModelTemplate", ModelTemplate);
    reader.ReadCount("TotalUnlockProgress", TotalUnlockProgress);
    reader.ReadCount("AdsPrice", AdsPrice);
}

}  // namespace variant
