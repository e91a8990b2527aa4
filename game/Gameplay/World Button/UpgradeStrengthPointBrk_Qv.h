#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Gameplay/World Button/UpgradeStrengthButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonPointBrk_Qv.h"
#include "game/Gameplay/World/TutorialPointBrk_Qv.h"

namespace game {

// The strength stand: buys the current world's next strength level with the world's money.
class UpgradeStrengthPointBrk_Qv : public WorldButtonPointBrk_Qv<UpgradeStrengthButtonBrk_Qv> {
public:
    // The guide line to the stand; the tutorial flow shows it, the stand only hides it.
    engine::Ref<TutorialPointBrk_Qv> tutorial;
    engine::AudioClipPtr upgradeAudio;
    int levelTutorial = 0;
    foundation::BigNumber strength;
    foundation::BigNumber nextStrength;
    foundation::BigNumber price;
    foundation::BigNumber currentMoney;
    int level = 0;

    // The handler of the strength level event: refreshes the texts.
    void SetLevel(int value);
    void UpdateMoney(const foundation::BigNumber& money);
    void OnClickUIButton() override;

protected:
    void Start() override;
    void OnSpawnFollower(UpgradeStrengthButtonBrk_Qv& follower) override;

private:
    void UpdateTexts();

    engine::Subscription onChangeLevel;
    engine::Subscription onChangeMoney;
};

}  // namespace game
