/*
 * Shows one pet as a row and turns clicks into changes of that pet. SetData paints the fixed look
 * and then calls RefreshState, which derives the visible buttons from the pet's flags; the unlock
 * and using-state events and RefreshView call it again. The three ways to get a pet, paying money,
 * one rewarded video or a number of ads, all end in Own. The click handlers change the pet and
 * leave the buttons alone.
 */
#include "game/GUI/PetItem_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "engine/math/Mathf.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/AdsTxt_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& group, bool shown) {
    if (group) group->SetActive(shown);
}
}  // namespace

// With no pet held the result is just the prefix.
std::string PetItem_Qv::placement() const {
    const auto& data = HoldingData();
    return "get_pet_shop_" + (data ? data->ID : std::string());
}

void PetItem_Qv::Start() {
    ItemView::Start();
    engine::BindClick(buyButton, this, &PetItem_Qv::ClickBuy);
    engine::BindClick(equipButton, this, &PetItem_Qv::ClickEquip);
    engine::BindClick(unequipButton, this, &PetItem_Qv::ClickUnequip);
    engine::BindClick(adsButton, this, &PetItem_Qv::ClickAds);
    engine::BindClick(getButton, this, &PetItem_Qv::ClickGet);

    // The unlocked id is not compared with this row's pet; the row simply rereads its own state.
    onUnlocked = foundation::LockedFeatureData::OnUnlocked.Subscribe(
        [this](const std::string& id) { OnPetUnlock(id); });
    onUpdateUsingState = PetDataVzd_Qv::OnUpdateUsingState.Subscribe([this] { RefreshState(); });
}

void PetItem_Qv::SetData(const std::shared_ptr<PetDataVzd_Qv>& data, int index) {
    ItemView::SetData(data, index);
    if (!data) return;
    const auto rarity = static_cast<size_t>(data->Rarity);
    if (bgImage) {
        // The sign is tested on the int, because a negative rarity cast to size_t turns into a
        // huge number; with 4 sprites, 0 to 3 pass and 4 or -1 go to the warning.
        if (static_cast<int>(data->Rarity) >= 0 && rarity < bgSprites.size()) {
            bgImage->sprite = bgSprites[rarity];
        } else {
            engine::Debug::LogWarningFormat("[PetItem] no background for rarity {} of pet '{}'",
                                            static_cast<int>(data->Rarity), data->ID);
        }
    }
    if (priceText) priceText->SetPrice(data->Price);
    if (avatarImage) {
        // A custom material takes the place of the sprite, which is then left as it was.
        if (data->CustomAvatar) {
            avatarImage->material = data->CustomAvatar;
        } else {
            // A pooled row may have shown a pet with its own material before.
            avatarImage->material.reset();
            avatarImage->sprite = data->Avatar;
        }
    }
    if (bonusText) {
        bonusText->text =
            engine::TextFormat::Format("+{0}%", {engine::Mathf::RoundToInt(data->Bonus * 100.f)});
    }
    if (adPriceText) adPriceText->SetTotal(data->AdsPrice);
    RefreshState();
}

void PetItem_Qv::RefreshView() {
    ItemView::RefreshView();
    RefreshState();
}

void PetItem_Qv::OnPetUnlock(const std::string& /*id*/) { RefreshState(); }

void PetItem_Qv::RefreshState() {
    const auto& data = HoldingData();
    if (!data) return;
    const bool owned = data->IsOwned();
    const bool unlocked = data->IsUnlocked();
    const bool adsOnly = data->MustWatchAds;
    const bool equipped = data->IsUsing();
    // Buy and get share one condition: the pet can be paid for or had for a rewarded video.
    Show(buyButton, !owned && unlocked && !adsOnly);
    Show(getButton, !owned && unlocked && !adsOnly);
    // An ads-only pet skips the unlock: unowned and locked, it shows the ads button and no lock
    // group.
    Show(adsButton, !owned && adsOnly);
    Show(equipButton, owned && !equipped);
    Show(unequipButton, owned && equipped);
    Show(lockGroup, !unlocked && !adsOnly);
    Show(usingGroup, equipped);
}

void PetItem_Qv::ClickBuy() {
    const auto& data = HoldingData();
    if (!data) return;
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogError("[PetItem] no current world to pay for pet '" + data->ID + "'");
        return;
    }
    // Spend comes first and its result decides, so a refused payment gives no pet.
    if (world->Spend(data->Price)) Own();
}

void PetItem_Qv::ClickGet() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogError("[PetItem] no ad service; the pet at '" + placement() + "' is not given");
        return;
    }
    // The row may be gone when the video ends, so the callback is bound weakly; a video without
    // reward changes nothing.
    ads->ShowRewardedVideo(placement(), engine::WeakBind(this, [](PetItem_Qv& self, bool rewarded) {
                               if (rewarded) self.Own();
                           }));
}

void PetItem_Qv::ClickAds() {
    const auto& data = HoldingData();
    DataManagerBrk_Qv* manager = DataManagerBrk_Qv::Ins();
    if (!data || !manager) return;
    // Own is passed as the callback, so this handler gives no pet by itself.
    manager->SpendAds(data->AdsPrice, placement(), engine::WeakBind(this, &PetItem_Qv::Own));
}

void PetItem_Qv::Own() {
    // Held by value: owning re-equips, and the events it raises may rebuild this row.
    const std::shared_ptr<PetDataVzd_Qv> data = HoldingData();
    if (data) data->Own("");
}

void PetItem_Qv::ClickEquip() {
    if (const auto& data = HoldingData()) data->TryEquip();
}

void PetItem_Qv::ClickUnequip() {
    if (const auto& data = HoldingData()) data->SetIsUsing(false);
}

}  // namespace game
