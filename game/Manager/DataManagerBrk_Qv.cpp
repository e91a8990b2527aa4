/*
 * Loads the designer lists one after another and keeps the player's settings and counters in saved
 * preferences. Start subscribes to rebirth, shop and pet events and launches IELoad, which raises
 * IsLoaded once the lists are stored; the boot chain waits for that flag before it picks a world.
 * Setters that raise an event write the preference first, so a listener that reads back gets the
 * new value. The rest builds on this state: purchases paid in watched ads, roller speed costs,
 * tutorial completion and the income multiplier.
 */
#include "game/Manager/DataManagerBrk_Qv.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"
#include "game/Data/Level/SavedLevel.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Player/ListShopDataBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/SkinDataBrk_Qv.h"
#include "game/Roller/RollerData.h"
#include "publisher/Ads/AdManager.h"

namespace game {
using engine::PlayerPrefs;
using foundation::BigNumber;
using foundation::PlayerPrefsExtension;

int DataManagerBrk_Qv::Speed() const { return ReadSavedLevel("speed_values"); }
// The event carries no value, so listeners call Speed() again; that is why the save comes first.
// The jump and Wq setters work the same way under their own keys.
void DataManagerBrk_Qv::SetSpeed(int value) {
    PlayerPrefs::SetInt("speed_values", value);
    OnChangeSpeed.Invoke();
}
int DataManagerBrk_Qv::Jump() const { return ReadSavedLevel("jump_values"); }
void DataManagerBrk_Qv::SetJump(int value) {
    PlayerPrefs::SetInt("jump_values", value);
    OnChangeJump.Invoke();
}
int DataManagerBrk_Qv::SpeedWq() const { return ReadSavedLevel("speed_values_wq"); }
void DataManagerBrk_Qv::SetSpeedWq(int value) {
    PlayerPrefs::SetInt("speed_values_wq", value);
    OnChangeSpeedWq.Invoke();
}
int DataManagerBrk_Qv::JumpWq() const { return ReadSavedLevel("jump_values_wq"); }
void DataManagerBrk_Qv::SetJumpWq(int value) {
    PlayerPrefs::SetInt("jump_values_wq", value);
    OnChangeJumpWq.Invoke();
}
bool DataManagerBrk_Qv::HaveJumpBoost() const { return PlayerPrefsExtension::GetBool("jump_boost", false); }
void DataManagerBrk_Qv::SetHaveJumpBoost(bool value) {
    PlayerPrefsExtension::SetBool("jump_boost", value);
    // The boost has no event of its own and shares the one for jump, so whoever shows or applies
    // the jump learns of both changes.
    OnChangeJump.Invoke();
}
// Both settings come from a slider of 0 to 1.
float DataManagerBrk_Qv::FOVSeting() const {
    return PlayerPrefsExtension::GetFloat("fov_seting", 0.f, 0.f, 1.f);
}
void DataManagerBrk_Qv::SetFOVSeting(float value) {
    PlayerPrefs::SetFloat("fov_seting", value);
    OnChangeFOV.Invoke(value);
}
float DataManagerBrk_Qv::SensitiveSeting() const {
    return PlayerPrefsExtension::GetFloat("sensitive_seting", 0.5f, 0.f, 1.f);
}
void DataManagerBrk_Qv::SetSensitiveSeting(float value) {
    PlayerPrefs::SetFloat("sensitive_seting", value);
    OnChangeSensitive.Invoke(value);
}
bool DataManagerBrk_Qv::IsTPS() const { return PlayerPrefsExtension::GetBool("is_tps", true); }
void DataManagerBrk_Qv::SetIsTPS(bool value) {
    PlayerPrefsExtension::SetBool("is_tps", value);
    OnChangeView.Invoke(value);
}
bool DataManagerBrk_Qv::IsSelectedView() const {
    return PlayerPrefsExtension::GetBool("is_selected_view", false);
}
void DataManagerBrk_Qv::SetIsSelectedView(bool value) {
    PlayerPrefsExtension::SetBool("is_selected_view", value);
}
bool DataManagerBrk_Qv::RoleSelected() const { return PlayerPrefsExtension::GetBool("role_selected", false); }
void DataManagerBrk_Qv::SetRoleSelected(bool value) { PlayerPrefsExtension::SetBool("role_selected", value); }
int DataManagerBrk_Qv::WinCount() const { return ReadSavedCount("win_count"); }
void DataManagerBrk_Qv::SetWinCount(int value) { PlayerPrefs::SetInt("win_count", value); }
int DataManagerBrk_Qv::SavedCount() const { return ReadSavedCount("saved_count"); }
void DataManagerBrk_Qv::SetSavedCount(int value) { PlayerPrefs::SetInt("saved_count", value); }
void DataManagerBrk_Qv::SetIsCompleteStealTutorial(bool value) {
    // The flag lives in memory and in the preferences. The getter reads only the memory copy,
    // which Start fills, so both have to be written together.
    completeStealTutorial = value;
    PlayerPrefsExtension::SetBool("complete_steal_tutorial", value);
}
void DataManagerBrk_Qv::SetIsCompleteJumpTutorial(bool value) {
    completeJumpTutorial = value;
    PlayerPrefsExtension::SetBool("complete_jump_tutorial", value);
}
int DataManagerBrk_Qv::WatchCount() const { return ReadSavedCount("unlock_watch_count"); }
void DataManagerBrk_Qv::SetWatchCount(int value) {
    PlayerPrefs::SetInt("unlock_watch_count", value);
    OnUpdateWatchCount.Invoke(value);
}
int DataManagerBrk_Qv::StealCount() const { return ReadSavedCount("steal_count"); }
void DataManagerBrk_Qv::SetStealCount(int value) { PlayerPrefs::SetInt("steal_count", value); }

// A counter that already covers the price pays at once: with 5 saved and a price of 3, 2 remain
// and no ad plays. Otherwise one ad is shown and adds 1 to the counter. With 1 saved and a price
// of 3, the first call leaves 2 and no purchase; the next call reaches 3, resets the counter to 0
// and runs `success`.
void DataManagerBrk_Qv::SpendAds(int amount, const std::string& location, std::function<void()> success) {
    if (WatchCount() >= amount) {
        SetWatchCount(WatchCount() - amount);
        if (success) success();
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogError("[DataManager] no ad service; the ad-priced item at '" + location +
                                "' is not paid");
        return;
    }
    // The ad ends after this method has returned, so the price and `success` are captured by
    // value, and the manager is bound weakly in case it is gone by then.
    ads->ShowRewardedVideo(location, engine::WeakBind(this, [amount, success = std::move(success)](
                                                                DataManagerBrk_Qv& self, bool rewarded) {
                               // An ad that gives no reward leaves the counter as it was.
                               if (!rewarded) return;
                               self.SetWatchCount(self.WatchCount() + 1);
                               if (self.WatchCount() < amount) return;
                               self.SetWatchCount(0);
                               if (success) success();
                           }));
}

// Sums rate^from to rate^(to-1) in closed form and multiplies by the base cost. With base 233 and
// rate 1.3, going from 2 to 4 gives 1.69 * 0.69 / 0.3 = 3.887, the same as 1.69 + 2.197, and costs
// 905.671. An empty or reversed range costs zero.
BigNumber DataManagerBrk_Qv::GetTotalCost(int from, int to) const {
    if (to <= from) return BigNumber::Zero;
    // A rate of exactly 1 makes every level cost the base: the series is a plain count.
    const double f = rate == 1.0 ? static_cast<double>(to - from)
                                 : std::pow(rate, from) * (std::pow(rate, to - from) - 1.0) / (rate - 1.0);
    // The factor is rounded to four decimals before the base is applied, so from 5 to 6 the
    // 3.71293 becomes 3.7129.
    const double rounded = std::nearbyint(f * 10000.0) / 10000.0;  // halves to even
    return baseCost * rounded;
}

bool DataManagerBrk_Qv::RefeshSpeed() const {
    const auto world = CurrentWorld::Get();
    if (!world) return false;
    // Without a player the level is the saved default.
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    const int level = player ? player->UpdateValueSpeedJv() : 0;
    // Only the single step to the next level is priced, and money equal to the cost is enough: at
    // level 0 that is 233.
    return world->Money() >= GetTotalCost(level, level + 1);
}

void DataManagerBrk_Qv::CompleteTutorial() {
    // Either flag ends the matter: once one tutorial is complete, later deposits change nothing
    // here, in whichever world they happen.
    if (completeStealTutorial || completeJumpTutorial) return;
    const auto world = CurrentWorld::Get();
    if (!world) {
        engine::Debug::LogWarning("[DataManager] a deposit with no current world ends no tutorial");
        return;
    }
    if (world->IsLvMode) {
        SetIsCompleteStealTutorial(true);
    } else {
        SetIsCompleteJumpTutorial(true);
    }
}

void DataManagerBrk_Qv::UpdateIncomeMult() {
    const auto last = Rebirth ? Rebirth->GetLastOwn() : nullptr;
    // With no rebirth owned the multiplier is a neutral 1. The field itself starts at 0 and holds
    // that until the first call.
    MoneyMult = last ? last->MoneyMult : 1.f;
}

// The list ID tells which event to raise; only skins and rollers have one here, and other lists
// pass silently. A list not loaded yet matches nothing. An item of another type reaches the
// listeners as null through the dynamic_cast.
void DataManagerBrk_Qv::OnChangeUsing(const std::string& listID, ShopDataBrk_Qv* item) {
    if (ShopSkins && listID == ShopSkins->ID) {
        OnChangeUsingSkin.Invoke(dynamic_cast<SkinDataBrk_Qv*>(item));
    } else if (Rollers && listID == Rollers->ID) {
        OnChangeUsingRoller.Invoke(dynamic_cast<RollerData*>(item));
    }
}

void DataManagerBrk_Qv::Start() {
    onClaimed = RebirthData_Qv::OnClaimed.Subscribe([this] { UpdateIncomeMult(); });
    onChangeUsing = ListShopDataBrk_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& listID, ShopDataBrk_Qv* item) { OnChangeUsing(listID, item); });
    onUpdateUsingState = PetDataVzd_Qv::OnUpdateUsingState.Subscribe([this] { CalculateBonus(); });
    StartCoroutine(IELoad());
    // The tutorial flags come from the preferences, not from the lists, so they need not wait for
    // IELoad.
    completeStealTutorial = PlayerPrefsExtension::GetBool("complete_steal_tutorial", false);
    completeJumpTutorial = PlayerPrefsExtension::GetBool("complete_jump_tutorial", false);
}

// The path is taken by value because the coroutine is suspended while the asset loads and needs
// its own copy. `field` points at a member of this manager, which must still exist when the load
// ends. The asset is stored unchecked, so the list may be null afterwards.
template <typename T>
engine::Routine DataManagerBrk_Qv::LoadList(std::string path, std::shared_ptr<T>* field) {
    auto request = engine::Resources::LoadAsync<T>(path);
    co_await engine::WaitFor(request);
    *field = request->asset;
}

engine::Routine DataManagerBrk_Qv::IELoad() {
    IsLoaded = false;
    const std::string root = kListRoot;
    co_await LoadList(root + "/Skins", &ShopSkins);
    co_await LoadList(root + "/Weapons", &Weapons);
    co_await LoadList(root + "/Wings", &Wings);
    co_await LoadList(root + "/Pets", &Pets);
    co_await LoadList(root + "/Worlds", &Worlds);
    co_await LoadList(root + "/Rebirth Database", &Rebirth);
    co_await LoadList(root + "/Rollers", &Rollers);
    // The multiplier is read from the Rebirth list, so this has to follow its load.
    UpdateIncomeMult();
    CalculateBonus();
    // Set last, because code waiting on this flag goes on to use the lists and the multiplier.
    IsLoaded = true;
    engine::Debug::Log("LoadedData");
}

}  // namespace game
