#pragma once

#include "engine/resources/Prefab.h"
#include "variant/Scripts/Datas/ShopData_Qv.h"

namespace variant {

// A character skin. The unlock progress is offered for a progress-based unlock; nothing in the variant
// advances it.
class SkinData_Qv : public ShopData_Qv {
public:
    engine::Prefab ModelTemplate;  // the character model shown for the skin
    int TotalUnlockProgress = 0;
    int AdsPrice = 0;  // rewarded videos at a skin pickup point

    std::string progressKey() const { return "get_skin_progress_" + ID; }
    int UnlockProgress() const;
    void SetUnlockProgress(int value);
    // Not clamped; a TotalUnlockProgress of 0 is a data error.
    float UnlockPercent() const;
    bool CanUnlock() const { return UnlockProgress() >= TotalUnlockProgress; }

    void Deserialize(const engine::DataReader& reader) override;
};

}  // namespace variant
