/*
 * Pays a multiple of the bonus of the highest worker owned in the current world. SetUp wires the
 * buttons and draws the ladder, each Open advances `index` and redraws the amounts, and both
 * clicks reach Pay through an ad callback. `index` and `baseReward` serve the display as well as
 * the payment, so a claim pays from the step that Open selected. `isClaiming` locks both buttons
 * from an accepted tap until the video fails or the popup opens again.
 */
#include "game/GUI/GetMoneyGUIBrk_Qv.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/Scripts/Extensions/GameExtensions.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

int GetMoneyGUIBrk_Qv::OpenCount() { return ReadSavedCount(kOpenCountKey); }
void GetMoneyGUIBrk_Qv::SetOpenCount(int value) { engine::PlayerPrefs::SetInt(kOpenCountKey, value); }

void GetMoneyGUIBrk_Qv::SetUp() {
    ShowMrecGUI::SetUp();
    engine::BindClick(moneyButton, this, &GetMoneyGUIBrk_Qv::ClickGet);
    engine::BindClick(getMoreButton, this, &GetMoneyGUIBrk_Qv::ClickGetMore);
    // The items must be displayed before Open runs, because Open only updates highlights and
    // amounts on items already in the list.
    if (listItem) listItem->Display(rewardData);
    ResetBaseReward();
    onLoadWorldComplete = WorldLoaderBrk_Qv::OnLoadWorldComplete.Subscribe(
        [this](const std::shared_ptr<WorldDataBrk_Qv>& world) { OnLoadedWorld(world); });
    if (getMoreText) getMoreText->text = fmt::format("Get X{}", bonusMultiplier);
    // Open adds one before using the index, so -1 makes the first opening land on step 0.
    index = -1;
}

// Gives zero when no world is current or no worker is owned; a claim in that state adds nothing.
void GetMoneyGUIBrk_Qv::ResetBaseReward() {
    const auto world = CurrentWorld::Get();
    const auto worker = world ? world->HighestOwnWorker() : nullptr;
    baseReward = worker ? worker->BonusMoney : foundation::BigNumber();
}

// The highest worker belongs to a world, so the reward taken from the previous one no longer
// applies.
void GetMoneyGUIBrk_Qv::OnLoadedWorld(const std::shared_ptr<WorldDataBrk_Qv>& /*world*/) {
    ResetBaseReward();
}

void GetMoneyGUIBrk_Qv::Open() {
    ShowMrecGUI::Open();
    isClaiming = false;
    index += 1;
    // Wraps around: with three steps the openings show 0, 1, 2 and then 0 again. An empty ladder
    // stays at 0.
    if (index >= static_cast<int>(rewardData.size())) index = 0;
    ResetBaseReward();
    // Counted before the rating check below, so this opening is included: with a LevelShowRate of
    // 3, the third opening already passes.
    SetOpenCount(OpenCount() + 1);
    if (listItem) {
        listItem->ResetCurrent(index);
        listItem->SetBaseReward(baseReward);
    }
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    // Supplies the default member values when there is no remote data instance.
    const AppRemoteDatasBrk_Qv defaults;
    const int levelShowRate = remote ? remote->LevelShowRate : defaults.LevelShowRate;
    const bool useRate = remote ? remote->UseRate : defaults.UseRate;
    if (OpenCount() >= levelShowRate && useRate) foundation::GameExtensions::CheckRateApp(nullptr);
}

bool GetMoneyGUIBrk_Qv::Pay(float factor) {
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogError("[GetMoneyGUI] no world; nothing is paid");
        return false;
    }
    float multiplier = 1.f;
    if (rewardData.empty()) {
        // A claim, the video one above all, never pays nothing: without steps the base reward is the step.
        static bool warned = false;
        if (!std::exchange(warned, true))
            engine::Debug::LogWarning("[GetMoneyGUI] the ladder is empty; a claim pays the base reward");
    } else if (index < 0 || index >= static_cast<int>(rewardData.size())) {
        engine::Debug::LogError("[GetMoneyGUI] no ladder step is current; nothing is paid");
        return false;
    } else {
        multiplier = rewardData[static_cast<size_t>(index)].Multiplier;
    }
    // A base of 100 on a step with multiplier 3 pays 300 for the plain claim, and 600 for the
    // video claim with a bonusMultiplier of 2.
    const foundation::BigNumber paid = baseReward * (multiplier * factor);
    world->Get(paid, 10);
    engine::Debug::LogScreenText("[Reward] $" + paid.ToString());
    return true;
}

void GetMoneyGUIBrk_Qv::ClickGet() {
    if (isClaiming) return;
    AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins();
    if (!app) {
        engine::Debug::LogWarning("[GetMoneyGUI] no app manager; nothing is paid");
        return;
    }
    // Set only after the app manager is found, so a tap that fails above leaves both buttons
    // usable.
    isClaiming = true;
    app->ShowInter("close_get_money", engine::WeakBind(this, [](GetMoneyGUIBrk_Qv& self) {
                       self.Pay(1.f);
                       self.Close();
                       GameSound::Play(self.getSound);
                   }));
}

void GetMoneyGUIBrk_Qv::ClickGetMore() {
    if (isClaiming) return;
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarning("[GetMoneyGUI] no ad service; the popup stays open");
        return;
    }
    isClaiming = true;
    ads->ShowRewardedVideo("get_more_money",
                           engine::WeakBind(this, [](GetMoneyGUIBrk_Qv& self, bool success) {
                               if (!success) {
                                   self.isClaiming = false;  // the offer stands
                                   return;
                               }
                               GameSound::Play(self.getSound);
                               self.Pay(static_cast<float>(self.bonusMultiplier));
                               self.Close();
                           }));
}

}  // namespace game
