/*
 * Declares a pooled row for one pet, with an action per button and two event subscriptions.
 * SetData ties the row to a pet, and RefreshState picks the visible widgets from that pet's flags.
 * The actions that obtain a pet meet in Own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/Gameplay/Pet/PetDataVzd_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"

namespace game {

// A forward declaration is enough for the Ref below; the source file includes the full type.
class AdsTxt_Qv;

// One pet of the pet window: its look, bonus and price, and the actions its saved state allows.
class PetItem_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<PetDataVzd_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    std::vector<engine::Sprite> bgSprites;  // by rarity value
    engine::Ref<engine::Text> bonusText;
    engine::Ref<PriceTextBrk_Qv> priceText;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::GameObject> usingGroup;
    engine::Ref<engine::Button> buyButton;
    // Shown together with buyButton; gives the pet for one rewarded video instead of money.
    engine::Ref<engine::Button> getButton;
    // Takes the place of both buttons above for a pet with MustWatchAds.
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> unequipButton;
    engine::Ref<AdsTxt_Qv> adPriceText;

    // The rewarded placement of this row's pet.
    std::string placement() const;

    void SetData(const std::shared_ptr<PetDataVzd_Qv>& data, int index) override;
    void RefreshView() override;
    void RefreshState();
    void ClickBuy();
    void ClickGet();
    void ClickAds();
    void ClickEquip();
    void ClickUnequip();
    void Own();
    void OnPetUnlock(const std::string& id);

protected:
    void Start() override;

private:
    engine::Subscription onUnlocked;
    engine::Subscription onUpdateUsingState;
};

}  // namespace game
