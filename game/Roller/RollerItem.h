/*
 * Declares a shop row that draws a roller's state and passes clicks on to the roller's data.
 * SetData binds the row to a roller; ResetStates can then be called alone whenever ownership or
 * use changes. The widget references may be left unset, since drawing skips the missing ones.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Player/ShopDataBrk_Qv.h"

namespace game {

// One roller of the roller shop: bought with money or ad views, then worn.
class RollerItem : public HjExtension::GUI::ItemView<std::shared_ptr<ShopDataBrk_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    // Shown while the roller can be bought, that is unlocked but not owned, and hidden once it is
    // owned.
    engine::Ref<engine::GameObject> lockedGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> rewardButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<AdsTxt_Qv> adsText;
    engine::Ref<engine::Text> upgradeName;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> valueSpeedText;
    engine::Ref<engine::Text> valueMoneyBonusText;
    engine::Ref<PriceTextBrk_Qv> priceText;
    engine::Event<RollerItem&> OnSelected;

    void SetData(const std::shared_ptr<ShopDataBrk_Qv>& data, int index) override;
    // Redraws from the roller already held, and does nothing before there is one.
    void ResetStates();
    void OnBuy();
    void OnBuyReward();
    void OnClickEquip();
    void OnChangeUsing(const std::string& id, ShopDataBrk_Qv* data);

protected:
    void Start() override;

private:
    // Start fills this, so a row that has not started does not react to changes of use.
    engine::Subscription onChangeUsing;
};

}  // namespace game
