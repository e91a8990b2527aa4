/*
 * Draws a pet and shows at most one of four buttons: locked, watch, equip or in use. SetData fills
 * in the looks, and ResetStates picks the button from the pet's own state, so an action changes
 * the pet first and calls ResetStates after. Videos are paid through the data manager's shared
 * counter, whose updates reach the card by subscription.
 */
#include "variant/Scripts/GUI/ShopItem_Qv.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"

namespace variant {

namespace {
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject().activeSelf(); }
}  // namespace

void ShopItem_Qv::Start() {
    ItemView::Start();
    engine::Ref<ShopItem_Qv> self(this);
    // Skips a missing button and holds a reference that is tested at the click, so a destroyed
    // card is not called.
    const auto bind = [&self](const engine::Ref<engine::Button>& button, void (ShopItem_Qv::*action)()) {
        if (!button) return;
        button->onClick.AddListener([self, action] {
            if (self) (self.get()->*action)();
        });
    };
    bind(watchButton, &ShopItem_Qv::OnClickWatch);
    bind(equipButton, &ShopItem_Qv::OnClickEquip);
    bind(usingGroup, &ShopItem_Qv::OnClickUsing);
    // This button is the one shown on a locked card, so tapping it explains how to unlock the pet.
    bind(UnlockGroup, &ShopItem_Qv::OnClickHasWorker);
    onUpdateWatchCount =
        DataManager_Qv::OnUpdateWatchCount.Subscribe([this](int count) { UpdateTextAds(count); });
}

void ShopItem_Qv::SetData(const std::shared_ptr<PetData_Qv>& pet, int index) {
    ItemView::SetData(pet, index);
    // A null pet leaves the looks and buttons as they were.
    if (!pet) return;
    if (coin) coin->SetData(pet->Rarity, pet->boosterCoin);
    if (speed) speed->SetData(pet->Rarity, pet->boosterSpeed);
    if (avatarImage) avatarImage->sprite = pet->Avatar;
    if (bgImage) bgImage->sprite = pet->bgSprite;
    SetupRarityText();
    // Comes before ResetStates, which reads the pet's unlock state to decide on the watch button.
    pet->CheckPetUnlocks();
    ResetStates();
}

void ShopItem_Qv::SetupRarityText() {
    const auto& pet = HoldingData();
    if (!pet || !RarityText) return;
    RarityText->text = engine::TextFormat::Format("{0}", {game::ToString(pet->Rarity)});
    if (const AppManager_Qv* app = AppManager_Qv::Ins())
        RarityText->color = app->GetRarityColor(static_cast<int>(pet->Rarity));
}

void ShopItem_Qv::ResetStates() {
    const auto& pet = HoldingData();
    if (!pet) return;
    const bool hasWorker = pet->IsHasWorker();
    Show(UnlockGroup, !hasWorker);
    // A locked card turns the other three off explicitly, as they may still be on from the pet
    // shown before.
    if (!hasWorker) {
        Show(watchButton, false);
        Show(equipButton, false);
        Show(usingGroup, false);
        return;
    }
    const bool owned = pet->IsOwned();
    const bool using_ = pet->IsUsing();
    // A pet that is neither owned nor unlocked gets no button at all, even when its worker has
    // been bought.
    Show(watchButton, !owned && pet->IsUnlocked());
    // Count updates are ignored while the button is hidden, so the text is brought up to date when
    // it appears.
    if (Shown(watchButton)) {
        const DataManager_Qv* data = DataManager_Qv::Ins();
        ShowWatchCount(data ? data->WatchCount() : 0);
    }
    // The two conditions exclude each other: an owned pet shows equip when idle and the in-use
    // mark otherwise.
    Show(equipButton, owned && !using_);
    Show(usingGroup, owned && using_);
}

void ShopItem_Qv::UpdateTextAds(int count) {
    if (Shown(watchButton)) ShowWatchCount(count);
}

void ShopItem_Qv::ShowWatchCount(int count) {
    const auto& pet = HoldingData();
    // A count of 2 for a pet that costs 5 videos reads "2/5 ".
    if (watchText && pet) watchText->text = engine::TextFormat::Format("{0}/{1} ", {count, pet->AdsTotal});
}

void ShopItem_Qv::OnClickWatch() {
    const auto& pet = HoldingData();
    DataManager_Qv* data = DataManager_Qv::Ins();
    if (!pet) return;
    if (!data) {
        engine::Debug::LogError("[ShopItem] no data manager to pay pet '" + pet->ID + "' with videos");
        return;
    }
    engine::Ref<ShopItem_Qv> self(this);
    // The callback holds its own pointer to the pet, so the pet that was paid for becomes owned
    // even if the card has been destroyed or given another pet. The card is redrawn only if it
    // still exists.
    data->SpendAds(pet->AdsTotal, "Shop_Buy_" + pet->ID, [self, pet] {
        pet->Own("");
        if (self) self->ResetStates();
    });
}

void ShopItem_Qv::OnClickUsing() {
    const auto& pet = HoldingData();
    if (!pet) return;
    // The ID logged is that of the pet being taken off.
    VariantAnalytics::Log("pet_select", {{"pet_id_unequip", pet->ID}});
    pet->SetIsUsing(false);
    ResetStates();
}

void ShopItem_Qv::OnClickHasWorker() {
    const auto& pet = HoldingData();
    AppManager_Qv* app = AppManager_Qv::Ins();
    if (!pet) return;
    // Built before the manager is checked, because the warning prints the same text.
    const std::string text = engine::TextFormat::Format("Unlocks when you get your first {0} worker",
                                                        {game::ToString(pet->Rarity)});
    if (app) {
        app->ShowNotify(text);
    } else {
        engine::Debug::LogWarning("[ShopItem] no app manager to show: " + text);
    }
}

}  // namespace variant
