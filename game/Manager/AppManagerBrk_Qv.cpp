/*
 * Carries the game from boot to play and answers app-wide requests after that. Start opens the
 * loading screen and, beside it, a routine that waits for DataManagerBrk_Qv and then asks the
 * world loader for the current world. The screen waits on IsReadyToPlay, and its closing leads to
 * OnLoadingClosed, which starts the music and calls Play. FirstPlay reaches the same Play through
 * a world load of its own. The other managers are looked up at the moment of use and tested for
 * null, since they may not exist yet.
 */
#include "game/Manager/AppManagerBrk_Qv.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WeakBind.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/Data/GameNotice.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/ListWorldDataBrk_Qv.h"

#include "game/GUI/GetMoneyGUIBrk_Qv.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/PlayGUI_Jv.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Manager/AppRemoteDatasBrk_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/GUI/LoadingGUI.h"
#include "publisher/GUI/RateGUI.h"

namespace game {
namespace {
using HjExtension::GUI::GUIController;

// The entry of a per-value table; a table shorter than its enumeration is a data fault, logged.
template <typename T>
T Entry(const std::vector<T>& list, int value, const char* table) {
    // The sign is tested before the cast, because a negative int would turn into a huge size_t.
    if (value >= 0 && static_cast<size_t>(value) < list.size()) return list[static_cast<size_t>(value)];
    engine::Debug::LogErrorFormat("[AppManager] {} has no entry {} (it holds {})", table, value, list.size());
    // Callers get a default-constructed colour or sprite, so a short table costs a wrong look and
    // an error line, not a read past the end.
    return T{};
}
}  // namespace

void AppManagerBrk_Qv::SetUp() {
    onCallShowAds = publisher::AdManager::OnCallShowAds.Subscribe(
        [this](const std::string& type, const std::string& placement, bool hasAds) {
            OnCallShowRewardedVideoAdsMode(type, placement, hasAds);
        });
    onShowAdsSucess = publisher::AdManager::OnShowAdsSucess.Subscribe(
        [this](const std::string& type, const std::string& placement) {
            OnShowAdsSucessMode(type, placement);
        });
    // Only the instance shows them: a second manager of a test scene stays quiet.
    onNotice = GameNotice::OnNotice.Subscribe([this](const std::string& content) {
        if (Ins() == this) ShowNotify(content);
    });
}

void AppManagerBrk_Qv::Start() {
    engine::QualitySettings::SetLodBias(2.f);
    onRate = publisher::RateGUI::OnRate.Subscribe([this](int stars) { OnRate(stars); });
    if (auto* loading = GUIController::Ins().Open<publisher::LoadingGUI>()) {
        // The screen outlives scenes; these reach the manager only while it lives.
        engine::Ref<AppManagerBrk_Qv> self(this);
        loading->SetWait([self] { return self && self->IsReadyToPlay(); });
        loading->OnClose(engine::WeakBind(this, &AppManagerBrk_Qv::OnLoadingClosed));
    }
    // Runs beside the loading screen: this routine asks for the world while the screen keeps
    // waiting for IsReadyToPlay.
    StartCoroutine(IEWaitLoadCurrentWorld());
}

void AppManagerBrk_Qv::Update() {
    // The value named a time scale carries the unscaled running time, which goes on while game
    // time is slowed or stopped.
    engine::Shader::SetGlobalFloat("_GlobalTimeScale", engine::Time::unscaledTime());
    if (engine::Input::debugShortcuts() && engine::Input::GetKeyDown(engine::KeyCode::O)) {
        GUIController::Ins().Open<GetMoneyGUIBrk_Qv>();
    }
}

bool AppManagerBrk_Qv::IsReadyToPlay() const {
    const WorldLoaderBrk_Qv* loader = WorldLoaderBrk_Qv::Ins();
    // A missing loader counts as not ready, so the loading screen keeps waiting. The loader and
    // the gameplay manager must both report that they are initialized.
    return loader && loader->IsInitialized && GameplayManagerBrk_Qv::Initialized();
}

engine::Routine AppManagerBrk_Qv::IEWaitLoadCurrentWorld() {
    // The condition looks the data manager up again on each check, so it may appear after this
    // routine has started.
    auto loaded = engine::WaitUntil([] {
        const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    WorldLoaderBrk_Qv* loader = WorldLoaderBrk_Qv::Ins();
    // IsLoaded says only that loading has ended. A list whose asset was not found can still be
    // null, so Worlds is tested on its own.
    if (!data || !data->Worlds || !loader) {
        engine::Debug::LogError("[AppManager] no world list or no world loader; no world is loaded");
        co_return;
    }
    // No callback is passed here, unlike in FirstPlay: during boot it is the closing of the
    // loading screen that leads to Play.
    loader->LoadWorld(data->Worlds->GetCurrentWorldOrDefault());
}

void AppManagerBrk_Qv::OnLoadingClosed() {
    ChangeMainBGMusic();
    Play();
    // Set after Play, so code that runs inside Play still sees IsInitialized() as false.
    isInitialized = true;
    LogEvent("complete_load");
}

void AppManagerBrk_Qv::Play() {
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    // Without the settings singleton a temporary object supplies the field's default. ShowMode
    // defaults to true, so the menu opens.
    if (remote ? remote->ShowMode : AppRemoteDatasBrk_Qv{}.ShowMode) {
        GUIController::Ins().Open<ModeGUI_Qv>();
    } else {
        // Without the menu no card opens a play screen, and the move stick is on it: open the loaded
        // world's own, as its card would.
        ToggleMode(WorldLoaderBrk_Qv::CurrentMode());
    }
    // The player is activated on both paths, also while the mode menu is open.
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) {
        player->IsActivated = true;
        player->Refocus();
    }
}

// Closes all three play screens before opening one, so switching from any mode leaves no second
// screen behind. A mode without a case here would leave all three closed.
void AppManagerBrk_Qv::ToggleMode(GameMode mode) {
    auto& gui = GUIController::Ins();
    gui.Close<PlayGUIBrk_Qv>();
    gui.Close<PlayGUI_Qv>();
    gui.Close<PlayGUI_Jv>();
    switch (mode) {
        case GameMode::LvMode:
            gui.Open<PlayGUIBrk_Qv>();
            break;
        case GameMode::JvMode:
            gui.Open<PlayGUI_Jv>();
            break;
        case GameMode::WqMode:
            gui.Open<PlayGUI_Qv>();
            break;
    }
}

void AppManagerBrk_Qv::ShowNotify(const std::string& content) {
    lastNotice = content;
    engine::Debug::LogFormat("[Notify] {}", content);
    if (auto* notify = GUIController::Ins().Open<NotifyGUIBrk_Qv>()) notify->SetContent(content);
}

// The threshold is inclusive: with the default of 2, a steal count of 1 shows nothing and a count
// of 2 allows the interstitial. Without the data manager the count is unknown and the answer is
// no.
bool AppManagerBrk_Qv::CanShowInter() const {
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    const AppRemoteDatasBrk_Qv* remote = AppRemoteDatasBrk_Qv::Ins();
    const int level = remote ? remote->LevelShowInter : AppRemoteDatasBrk_Qv{}.LevelShowInter;
    return data && data->StealCount() >= level;
}

// `finish` takes exactly one of two ways: it is moved into the ad call, or it runs here. The
// return keeps the moved-from function from being touched again. It may be empty on the path
// without an ad.
void AppManagerBrk_Qv::ShowInter(const std::string& location, std::function<void()> finish) {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (CanShowInter() && ads) {
        engine::Debug::Log("Can Show inter");
        ads->ShowFull(location, std::move(finish));
        return;
    }
    if (finish) finish();
}

void AppManagerBrk_Qv::TrackClickEvent(const std::string& buttonId) {
    LogEvent("click_button", {{"id", buttonId}});
}

// The four lookups share Entry and treat the value as a plain index; the table name serves only
// the error line.
engine::Color AppManagerBrk_Qv::GetRarityColor(int value) const {
    return Entry(rarityColors, value, "rarityColors");
}
engine::Color AppManagerBrk_Qv::GetQualityColor(int value) const {
    return Entry(qualityColors, value, "qualityColors");
}
engine::Sprite AppManagerBrk_Qv::GetQualityIcon(int value) const {
    return Entry(qualityIcon, value, "qualityIcon");
}
engine::Sprite AppManagerBrk_Qv::GetQualityIconUI(int value) const {
    return Entry(qualityIconUI, value, "qualityIconUI");
}

// Each call at night draws a clip anew, so two calls in the same night can return different music.
// An empty night list falls back to the day clip.
engine::AudioClipPtr AppManagerBrk_Qv::GetBgMusic() const {
    const DayTimeManager_Qv* dayTime = DayTimeManager_Qv::Ins();
    // The boot scene has no day and night of its own: until a world brings them, it is day.
    if (!dayTime || dayTime->IsDay() || nightBgSound.empty()) return bgSound;
    return nightBgSound[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nightBgSound.size())))];
}

void AppManagerBrk_Qv::ChangeMainBGMusic() {
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->ChangeBGMusic(GetBgMusic());
}

// The argument is not needed, because GetBgMusic asks the day and night manager itself. While the
// player is stealing, the music stays as it is; with no player it changes.
void AppManagerBrk_Qv::ChangeDay(bool /*isDay*/) {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player || !player->IsStealing()) ChangeMainBGMusic();
}

void AppManagerBrk_Qv::FirstPlay() {
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) player->gameObject().SetActive(true);
    if (auto* ads = publisher::AdManager::Ins()) ads->ActiveBanner(true);
    const DataManagerBrk_Qv* data = DataManagerBrk_Qv::Ins();
    WorldLoaderBrk_Qv* loader = WorldLoaderBrk_Qv::Ins();
    if (!data || !data->Worlds || !loader) {
        engine::Debug::LogError("[AppManager] no world list or no world loader; play does not start");
        return;
    }
    // Play is passed as the callback because without the menu it opens the screen for the loader's
    // current mode, which has to belong to the loaded world.
    loader->LoadWorld(data->Worlds->GetCurrentWorldOrDefault(), [this] { Play(); });
}

void AppManagerBrk_Qv::OnRate(int stars) { LogEvent("rate_app", {{"star", std::to_string(stars)}}); }

// The ad type becomes part of the event name: "inter" gives "show_inter_ads_mode". The mode is
// read when the ad is called for, so the event carries the world current at that moment.
void AppManagerBrk_Qv::OnCallShowRewardedVideoAdsMode(const std::string& adType, const std::string& placement,
                                                      bool hasAds) {
    const std::string name = "show_" + adType + "_ads_mode";
    const std::string mode = CurrentWorld::ModeName();
    const std::string has = hasAds ? "True" : "False";
    engine::Debug::Log(fmt::format("{} has_ads={} placement={} mode={}", name, has, placement, mode));
    LogEvent(name, {{"has_ads", has}, {"placement", placement}, {"mode", mode}});
}

void AppManagerBrk_Qv::OnShowAdsSucessMode(const std::string& adType, const std::string& placement) {
    // The extra "success" keeps this event apart from the request event: "inter" gives
    // "show_inter_ads_success_mode".
    const std::string name = "show_" + adType + "_ads_success_mode";
    const std::string mode = CurrentWorld::ModeName();
    engine::Debug::Log(fmt::format("{} placement={} mode={}", name, placement, mode));
    LogEvent(name, {{"placement", placement}, {"mode", mode}});
}

// An event raised while there is no logger is dropped with a warning; it is not queued for later.
void AppManagerBrk_Qv::LogEvent(const std::string& name, std::vector<engine::AnalyticsParameter> parameters) {
    if (auto* logger = publisher::FirebaseLogger::Ins()) {
        logger->LogEvent(name, std::move(parameters));
    } else {
        engine::Debug::LogWarningFormat("[AppManager] no analytics logger; '{}' is not sent", name);
    }
}

}  // namespace game
