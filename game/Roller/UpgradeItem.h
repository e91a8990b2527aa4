/*
 * Declares an upgrade row whose stat, step and ad price are set from outside. Start draws it and
 * joins the level event; after that a purchase redraws it through that event.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Roller/StatsData.h"

namespace game {

// A row of the roller world's upgrade window: buys `upgradeValue` levels of one stat with money or ad
// views.
class UpgradeItem : public engine::Component {
public:
    // Levels gained per purchase; price, preview and ad placement all follow from it.
    int upgradeValue = 1;
    int adsPrice = 0;
    // Not const, unlike in StatsBar and StatsListener, because this row writes the level.
    std::shared_ptr<StatsData> stats;
    engine::Ref<engine::Button> Claim;
    engine::Ref<engine::Button> ClaimRW;
    engine::Ref<PriceTextBrk_Qv> moneyReward;
    engine::Ref<engine::Text> speedCurrent;
    engine::Ref<engine::Text> speedUp;
    engine::Ref<AdsTxt_Qv> adsText;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::GameObject> tutorial;

    void SetData(int level);
    void OnChangeLevel(const std::string& id, int level);
    void Buy();
    void ClaimRWButton();
    // False when there is no stat or no current world.
    bool EnoughMoney() const;
    void ToggleTut(bool toggle);
    // An upgradeValue of 5 gives "speed_reward_5", whichever stat the row sells.
    std::string AdsPlacement() const { return "speed_reward_" + std::to_string(upgradeValue); }

protected:
    void Start() override;

private:
    engine::Subscription onChangeLevel;
};

}  // namespace game
