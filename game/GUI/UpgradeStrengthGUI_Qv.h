#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "publisher/GUI/ShowMrecGUI.h"

namespace game {

// The strength upgrade popup: the current and next strength of the current world and the price of the
// next level.
class UpgradeStrengthGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> currentStrengthText;
    engine::Ref<engine::Text> nextStrengthText;
    engine::Ref<PriceTextBrk_Qv> priceText;
    engine::Ref<engine::Button> upgradeButton;
    engine::AudioClipPtr upgradeAudio;
    int level = 0;
    foundation::BigNumber strength;
    foundation::BigNumber nextStrength;
    foundation::BigNumber price;

    std::string Location() const override { return "UpgradeStrength"; }
    void UpdateText();
    void SetLevel(int level);
    void ClickUpgrade();

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
};

}  // namespace game
