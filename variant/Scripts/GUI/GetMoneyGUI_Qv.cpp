/*
 * Each opening moves index one step along rewardData and takes baseReward from the next worker to
 * buy in the current world. The plain claim goes through an interstitial and the other through a
 * rewarded video; both end in Pay, which puts the amount into the world and raises OnClaimed.
 * isClaiming turns away taps while an ad is pending, isPaid turns away a second answer, and Open
 * clears both.
 */
#include "variant/Scripts/GUI/GetMoneyGUI_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/GetMoneyItemList_Qv.h"
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {
namespace {
constexpr int kFlyingIcons = 10;
}  // namespace

void GetMoneyGUI_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    engine::BindClick(moneyButton, this, &GetMoneyGUI_Qv::ClickGet);
    engine::BindClick(getMoreButton, this, &GetMoneyGUI_Qv::ClickGetMore);
    if (listItem) listItem->Display(rewardData);
    ResetBaseReward();
    // The next worker to buy depends on the world, so the base reward is worked out again when a
    // world loads.
    onLoadWorldComplete = WorldLoader_Qv::OnLoadWorldComplete.Subscribe(
        [this](const std::shared_ptr<WorldData_Qv>& world) { OnLoadedWorld(world); });
    if (getMoreText) getMoreText->text = fmt::format("Get X{}", bonusMultiplier);
    // One before the first step, so the first Open lands on step 0.
    index = -1;
}

void GetMoneyGUI_Qv::ResetBaseReward() {
    const auto world = WorldLoader_Qv::CurrentWorld();
    const auto worker = world && world->Workers ? world->Workers->GetNextBuyWorker() : nullptr;
    // No world, no worker list or no worker left to buy all end in a default BigNumber.
    if (!worker) {
        baseReward = foundation::BigNumber();
        return;
    }
    engine::Debug::Log("worker: " + worker->ID);
    engine::Debug::Log("world: " + world->ID);
    baseReward = worker->BonusMoney;
}

void GetMoneyGUI_Qv::OnLoadedWorld(const std::shared_ptr<WorldData_Qv>& /*world*/) { ResetBaseReward(); }

void GetMoneyGUI_Qv::Open() {
    ShowMrecGUI::Open();
    isClaiming = false;
    isPaid = false;
    if (rewardData.empty()) {
        engine::Debug::LogError("[GetMoneyGUI] the ladder has no steps; no claim pays");
        index = -1;
    } else {
        // With three steps the index runs 0, 1, 2 and then back to 0. Starting over also covers a
        // list that has become shorter than the old index.
        index = index + 1 >= static_cast<int>(rewardData.size()) ? 0 : index + 1;
    }
    // The next worker may have changed since the last opening. This has to come before the list is
    // given baseReward, or its items would show the old amounts.
    ResetBaseReward();
    if (listItem) {
        listItem->ResetCurrent(index);
        listItem->SetBaseReward(baseReward);
    }
}

void GetMoneyGUI_Qv::Pay(float factor, bool byVideo) {
    // Set before the checks, so an opening that finds no world or step is also finished and later
    // answers are ignored.
    isPaid = true;
    const auto world = WorldLoader_Qv::CurrentWorld();
    if (!world || index < 0 || index >= static_cast<int>(rewardData.size())) {
        engine::Debug::LogError("[GetMoneyGUI] no world or no ladder step; nothing is paid");
        return;
    }
    // With a base of 200 and a step multiplier of 3, the plain claim (factor 1) pays 600 and the
    // video claim with a bonusMultiplier of 2 pays 1200.
    const foundation::BigNumber amount =
        baseReward * (rewardData[static_cast<size_t>(index)].Multiplier * factor);
    world->Get(amount, kFlyingIcons);
    OnClaimed.Invoke(amount, byVideo);
}

void GetMoneyGUI_Qv::ClickGet() {
    if (isClaiming) return;
    isClaiming = true;
    engine::Ref<GetMoneyGUI_Qv> self(this);
    // Shared by both branches below; the isPaid test makes a repeated call from the ad harmless to
    // the balance.
    const auto payAndClose = [self] {
        if (!self || self->isPaid) return;
        self->Pay(1.f, false);
        self->Close();
    };
    if (AppManager_Qv* app = AppManager_Qv::Ins()) {
        app->ShowInter("close_get_money", payAndClose);
    } else {
        payAndClose();  // no interstitial to wait for
    }
}

void GetMoneyGUI_Qv::ClickGetMore() {
    if (isClaiming) return;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[GetMoneyGUI] no ad service; the popup stays open");
        return;
    }
    // Set after the ad service check, since without a service no answer would come to clear it and
    // both buttons would stay dead.
    isClaiming = true;
    engine::Ref<GetMoneyGUI_Qv> self(this);
    ads->ShowRewardedVideo("get_more_money", [self](bool success) {
        if (!self || self->isPaid) return;
        if (!success) {
            self->isClaiming = false;  // the offer stands
            return;
        }
        self->Pay(static_cast<float>(self->bonusMultiplier), true);
        self->Close();
    });
}

}  // namespace variant
