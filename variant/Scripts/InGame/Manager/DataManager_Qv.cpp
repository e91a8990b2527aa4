/*
 * Settings and counters are read from and written to PlayerPrefs on each call, with no copy kept
 * here; setters that have an event raise it after the write, so a listener reading back gets the
 * new value. Start subscribes to shop changes and then loads the lists, and IsLoaded is the signal
 * that BonusMoneyManager_Qv and GameplayManager_Qv hold back for.
 */
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Data/Level/SavedLevel.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/ListShopData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/Datas/SkinData_Qv.h"

namespace variant {
using engine::PlayerPrefs;
using foundation::PlayerPrefsExtension;

int DataManager_Qv::WinCount() const { return game::ReadSavedCount("win_count"); }
void DataManager_Qv::SetWinCount(int value) { PlayerPrefs::SetInt("win_count", value); }
int DataManager_Qv::SavedCount() const { return game::ReadSavedCount("saved_count"); }
void DataManager_Qv::SetSavedCount(int value) { PlayerPrefs::SetInt("saved_count", value); }
int DataManager_Qv::Speed() const { return game::ReadSavedLevel("speed_values"); }
void DataManager_Qv::SetSpeed(int value) {
    PlayerPrefs::SetInt("speed_values", value);
    OnChangeSpeed.Invoke();
}
// Both settings come from a slider of 0 to 1.
float DataManager_Qv::FOVSeting() const {
    return PlayerPrefsExtension::GetFloat("fov_seting", 0.5f, 0.f, 1.f);
}
void DataManager_Qv::SetFOVSeting(float value) {
    PlayerPrefs::SetFloat("fov_seting", value);
    OnChangeFOV.Invoke(value);
}
float DataManager_Qv::SensitiveSeting() const {
    return PlayerPrefsExtension::GetFloat("sensitive_seting", 0.5f, 0.f, 1.f);
}
void DataManager_Qv::SetSensitiveSeting(float value) {
    PlayerPrefs::SetFloat("sensitive_seting", value);
    OnChangeSensitive.Invoke(value);
}
bool DataManager_Qv::IsTPS() const { return PlayerPrefsExtension::GetBool("is_tps", true); }
void DataManager_Qv::SetIsTPS(bool value) {
    PlayerPrefsExtension::SetBool("is_tps", value);
    OnChangeView.Invoke(value);
}
bool DataManager_Qv::IsSelectedView() const {
    return PlayerPrefsExtension::GetBool("is_selected_view", false);
}
void DataManager_Qv::SetIsSelectedView(bool value) {
    PlayerPrefsExtension::SetBool("is_selected_view", value);
}
bool DataManager_Qv::CutscenePlayed() const {
    return PlayerPrefsExtension::GetBool("cutscene_played", false);
}
void DataManager_Qv::SetCutscenePlayed(bool value) {
    PlayerPrefsExtension::SetBool("cutscene_played", value);
}
int DataManager_Qv::WatchCount() const { return game::ReadSavedCount("unlock_watch_count"); }
void DataManager_Qv::SetWatchCount(int value) {
    PlayerPrefs::SetInt("unlock_watch_count", value);
    OnUpdateWatchCount.Invoke(value);
}

// From an empty wallet and a price of 3, the first two calls leave 1 and 2 banked, and the third
// brings 3, clears the wallet and runs `success`. With 5 banked the same price is paid at once,
// leaving 2 and playing no video. A price of 0 needs no video even with an empty wallet.
void DataManager_Qv::SpendAds(int amount, const std::string& location, std::function<void()> success) {
    if (WatchCount() >= amount) {
        SetWatchCount(WatchCount() - amount);
        if (success) success();
        return;
    }
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogErrorFormat(
            "[DataManager] no ad service; the item priced in videos at '{}' is not paid", location);
        return;
    }
    engine::Ref<DataManager_Qv> self(this);
    ads->ShowRewardedVideo(location, [self, amount, success = std::move(success)](bool rewarded) {
        if (!rewarded || !self) return;
        // The wallet is read again here, as it may have changed while the video played. Listeners
        // hear this step too: 3, then 0, when a price of 3 is reached.
        self->SetWatchCount(self->WatchCount() + 1);
        if (self->WatchCount() < amount) return;
        // The wallet was below the price before the video, so if nothing else changed it, one more
        // lands exactly on the price and zero equals subtracting it.
        self->SetWatchCount(0);
        if (success) success();
    });
}

// Changes in other lists are ignored, and so are those raised before the skins list has loaded.
void DataManager_Qv::OnChangeUsing(const std::string& listID, ShopData_Qv& data) {
    if (ShopSkins && listID == ShopSkins->ID) OnChangeUsingSkin.Invoke(dynamic_cast<SkinData_Qv*>(&data));
}

void DataManager_Qv::Start() {
    onChangeUsing = ListShopData_Qv::OnChangeUsing.Subscribe(
        [this](const std::string& listID, ShopData_Qv& data) { OnChangeUsing(listID, data); });
    StartCoroutine(IELoad());
}

namespace {
// The path is taken by value so that it lives in the coroutine's frame across the wait; `field`
// must outlive the load.
template <typename T>
engine::Routine LoadList(std::string path, std::shared_ptr<T>* field) {
    auto request = engine::Resources::LoadAsync<T>(path);
    co_await engine::WaitFor(request);
    *field = request->asset;
    if (!*field)
        engine::Debug::LogErrorFormat("[DataManager] no list at '{}'; the game can't be played", path);
}
}  // namespace

engine::Routine DataManager_Qv::IELoad() {
    IsLoaded = false;
    const std::string root = kListRoot;
    // The second list is loaded even if the first is missing, so one run logs every missing list.
    co_await LoadList(root + "/Skins", &ShopSkins);
    co_await LoadList(root + "/Worlds", &Worlds);
    if (!ShopSkins || !Worlds) co_return;
    IsLoaded = true;
    engine::Debug::Log("LoadedData");
}

}  // namespace variant
