/*
 * Brings the game from the loading screen into play and serves app-wide requests: notices,
 * full-screen ads, colours and the rating event. Start opens the loading screen and, in parallel,
 * a coroutine loads the current world once the data is there. When the screen closes, Play opens
 * the game's GUI and activates the player. FirstPlay takes another path to the same Play, through
 * the world loader's callback.
 */
#include "variant/Scripts/InGame/Manager/AppManager_Qv.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/GUI/PlayGUI_Qv.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/GUI/LoadingGUI.h"
#include "publisher/GUI/RateGUI.h"
#include "variant/Scripts/Datas/ListWorkerData_Qv.h"
#include "variant/Scripts/Datas/ListWorldData_Qv.h"
#include "variant/Scripts/GUI/CurrencyGUI_Qv.h"
#include "variant/Scripts/GUI/InformationGUI_Qv.h"
#include "variant/Scripts/GUI/NotifyGUI_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/Rotator_Qv.h"
#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"
#include "variant/Scripts/InGame/Manager/DataManager_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"

namespace variant {
namespace {
using HjExtension::GUI::GUIController;

// A value outside the list is logged and gives white, so a table that is too short shows up as a
// wrong colour and not as a bad read: with 8 entries, 0 to 7 are valid.
engine::Color Entry(const std::vector<engine::Color>& list, int value, const char* table) {
    if (value >= 0 && static_cast<size_t>(value) < list.size()) return list[static_cast<size_t>(value)];
    engine::Debug::LogErrorFormat("[AppManager] {} has no entry {} (it holds {})", table, value, list.size());
    return engine::Color::white;
}

// Loads the world the data selects now; logged and skipped without the data or the loader.
void LoadCurrentWorld(std::function<void()> finish) {
    const DataManager_Qv* data = DataManager_Qv::Ins();
    WorldLoader_Qv* loader = WorldLoader_Qv::Ins();
    if (!data || !data->Worlds || !loader) {
        engine::Debug::LogError("[AppManager] no world list or no world loader; no world is loaded");
        return;
    }
    // The callback travels with the load. On the early return above it is dropped, so a caller
    // waiting for it gets no call.
    loader->LoadWorld(data->Worlds->GetCurrentWorld(), std::move(finish));
}
}  // namespace

void AppManager_Qv::Start() {
    engine::QualitySettings::SetLodBias(2.f);
    if (auto* loading = GUIController::Ins().Open<publisher::LoadingGUI>()) {
        // The screen outlives scenes; these reach the manager only while it lives.
        engine::Ref<AppManager_Qv> self(this);
        loading->SetWait([self] { return self && self->IsReadyToPlay(); });
        loading->OnClose([self] {
            if (!self) return;
            // IsInitialized is set after Play, so whoever sees it true finds the GUI opened and
            // the player already handled.
            self->Play();
            self->IsInitialized = true;
        });
    }
    StartCoroutine(IEWaitLoadCurrentWorld());
    // The handler captures this without a guard, so the subscription kept in onRate must not
    // outlive the manager.
    onRate = publisher::RateGUI::OnRate.Subscribe([this](int star) { OnRate(star); });
}

void AppManager_Qv::Update() {
    if (!engine::Input::debugShortcuts()) return;
    // O opens the get-money popup once the variant has one.
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) engine::Application::SetTargetFrameRate(30);
}

// Polled by the loading screen. The loader and the gameplay manager must both be initialized, and
// a loader that does not exist yet counts as not ready.
bool AppManager_Qv::IsReadyToPlay() const {
    const WorldLoader_Qv* loader = WorldLoader_Qv::Ins();
    return loader && loader->IsInitialized && GameplayManager_Qv::Initialized();
}

// The world is chosen from the loaded data, so the load has to wait for it. No callback is passed,
// because on this path the closing of the loading screen starts play.
engine::Routine AppManager_Qv::IEWaitLoadCurrentWorld() {
    auto loaded = engine::WaitUntil([] {
        const DataManager_Qv* data = DataManager_Qv::Ins();
        return data && data->IsLoaded;
    });
    co_await loaded;
    LoadCurrentWorld(nullptr);
}

void AppManager_Qv::Play() {
    auto& gui = GUIController::Ins();
    gui.Open<InformationGUI_Qv>();
    gui.Open<game::PlayGUI_Qv>();
    gui.Open<CurrencyGUI_Qv>();
    GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    if (gameplay) gameplay->IsPlaying = true;  // from here on the player may speak
    // Without a gameplay manager or a player the GUI still opens and the music still changes; only
    // the activation is skipped.
    if (Player_Qv* player = gameplay ? gameplay->player.get() : nullptr) {
        player->IsActivated = true;
        if (Rotator_Qv* pivot = player->Rotator_Qv()) pivot->Refocus(false);
    }
    ChangeMainBGMusic();
}

void AppManager_Qv::ChangeMainBGMusic() {
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->ChangeBGMusic(bgSound, false);
}

// The player's object is switched on before the world load starts, while Play, which activates its
// behaviour, waits for the load to finish.
void AppManager_Qv::FirstPlay() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    if (Player_Qv* player = gameplay ? gameplay->player.get() : nullptr) player->gameObject().SetActive(true);
    if (auto* ads = publisher::AdManager::Ins()) ads->ActiveBanner(true);
    engine::Ref<AppManager_Qv> self(this);
    LoadCurrentWorld([self] {
        if (self) self->Play();
    });
}

void AppManager_Qv::ShowNotify(const std::string& content) {
    engine::Debug::LogFormat("[Notify] {}", content);
    if (auto* notify = GUIController::Ins().Open<NotifyGUI_Qv>()) notify->SetContent(content);
}

void AppManager_Qv::ShowNotify(const std::string& content, engine::Color color, float duration) {
    engine::Debug::LogFormat("[Notify] {}", content);
    if (auto* notify = GUIController::Ins().Open<NotifyGUI_Qv>())
        notify->SetContent(content, color, duration);
}

// Ads depend on progress in the current world: with LevelShowInter at 3, a highest bought worker
// of index 2 gives false and index 3 gives true. No world, no worker list or nothing bought also
// gives false.
bool AppManager_Qv::CanShowInter() const {
    const auto world = WorldLoader_Qv::CurrentWorld();
    const auto highest = world && world->Workers ? world->Workers->GetHighestBought() : nullptr;
    return highest && highest->Index >= AppRemoteDatas_Qv::Current().LevelShowInter;
}

// The caller's next step belongs in finish: it is handed to the ad when one is requested and run
// at once otherwise. It is moved away only in the branch that returns, so the last line still
// holds it.
void AppManager_Qv::ShowInter(const std::string& location, std::function<void()> finish) {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (CanShowInter() && ads) {
        engine::Debug::Log("Show inter");
        ads->ShowFull(location, [finish = std::move(finish)] {
            if (finish) finish();
        });
        return;
    }
    if (finish) finish();
}

engine::Color AppManager_Qv::GetRarityColor(int value) const {
    return Entry(rarityColors, value, "rarityColors");
}

engine::Color AppManager_Qv::GetQualityColor(int value) const {
    return Entry(qualityColors, value, "qualityColors");
}

void AppManager_Qv::OnRate(int star) { VariantAnalytics::Log("rate_app", {{"star", std::to_string(star)}}); }

}  // namespace variant
