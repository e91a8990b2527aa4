#include "game/GUI/PlayGUIBrk_Qv.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/DailyReward/DailyRewardGUI_Qv.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/CollectionGUI_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/GUI/ModeGUI_Qv.h"
#include "game/GUI/PetGUI_Qv.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/GUI/RebirthGUI_Qv.h"
#include "game/GUI/SettingGUIBrk_Qv.h"
#include "game/GUI/SkinGUIBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Speed/SpeedUpGUI_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

namespace {

constexpr engine::Color kCountdownColour{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kRisingColour{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kFrozenColour{0.f, 1.f, 1.f, 1.f};
constexpr float kLavaLineHold = 2.f;

std::string CeilText(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace

void PlayGUIBrk_Qv::Start() {
    isShowing = true;
    PlayGUIClicks::Bind(pauseButton, *this, &PlayGUIBrk_Qv::OnClickPauseButton);
    PlayGUIClicks::Bind(refreshButton, *this, &PlayGUIBrk_Qv::OnClickRefreshButton);
    PlayGUIClicks::Bind(shopButton, *this, &PlayGUIBrk_Qv::ClickShop);
    PlayGUIClicks::Bind(rebirthButton, *this, &PlayGUIBrk_Qv::ClickRebirth);
    PlayGUIClicks::Bind(modeButton, *this, &PlayGUIBrk_Qv::Mode);
    PlayGUIClicks::Bind(collectionButton, *this, &PlayGUIBrk_Qv::ClickCollection);
    PlayGUIClicks::Bind(speedUpButton, *this, &PlayGUIBrk_Qv::OnSpeedUp);
    onLavaCountdown = LavaManager_Qv::OnLavaCountdown.Subscribe([this](float t) { ShowLavaCountdown(t); });
    onLavaStart = LavaManager_Qv::OnLavaStart.Subscribe([this](LavaLevel level) { ShowLavaStart(level); });
    onLavaFrozen = LavaManager_Qv::OnLavaFrozen.Subscribe([this](float t) { ShowLavaFrozen(t); });
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

void PlayGUIBrk_Qv::Update() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return;
    const int from = player->UpdateValueSpeed();
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    UpdateCarryControls();
    SetShown(slowButton, from > kSlowFromSpeed);
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    SetShown(speedNoti, world && cost < world->Money());
    UpdateRebirthNoti();
}

void PlayGUIBrk_Qv::UpdateCarryControls() {
    const WorkerCollectorBrk_Qv* collector = PlayerBrk_Qv::Collector();
    const CollectableWorker* carried = collector ? collector->CollectedWorker.get() : nullptr;
    const bool shown = carried && !carried->BeStealed();
    SetShown(dropButton, shown);
    SetShown(teleButton, shown);
}

void PlayGUIBrk_Qv::UpdateRebirthNoti() {
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    const auto next = world && world->AllRebirths ? world->AllRebirths->GetFirstRebirth() : nullptr;
    // Once every rebirth is owned there is nothing to be ready for.
    std::string warning;
    SetShown(rebirthNoti, next && next->MeetRequirement(warning));
}

void PlayGUIBrk_Qv::OnClickPauseButton() {
    PlayGUIClicks::Track("setting");
    HjExtension::GUI::GUIController::Ins().Open<SettingGUIBrk_Qv>();
}
void PlayGUIBrk_Qv::ClickPet() {
    PlayGUIClicks::Track("pet");
    HjExtension::GUI::GUIController::Ins().Open<PetGUI_Qv>();
}
void PlayGUIBrk_Qv::ClickShop() {
    PlayGUIClicks::Track("shop");
    HjExtension::GUI::GUIController::Ins().Open<SkinGUIBrk_Qv>();
}
void PlayGUIBrk_Qv::ClickCollection() {
    PlayGUIClicks::Track("collection");
    HjExtension::GUI::GUIController::Ins().Open<CollectionGUI_Qv>();
}
void PlayGUIBrk_Qv::ClickDaily() {
    PlayGUIClicks::Track("daily_reward");
    HjExtension::GUI::GUIController::Ins().Open<DailyRewardGUI_Qv>();
}
void PlayGUIBrk_Qv::ClickRebirth() { HjExtension::GUI::GUIController::Ins().Open<RebirthGUI_Qv>(); }

void PlayGUIBrk_Qv::OnClickRefreshButton() {
    PlayGUIClicks::Track("refresh_position");
    if (GameplayManagerBrk_Qv* gameplay = GameplayManagerBrk_Qv::Ins()) gameplay->RefreshPosition();
}

void PlayGUIBrk_Qv::Mode() { HjExtension::GUI::GUIController::Ins().Open<ModeGUI_Qv>(); }

void PlayGUIBrk_Qv::OnSpeedUp() { HjExtension::GUI::GUIController::Ins().Open<SpeedUpGUI_Qv>(); }

void PlayGUIBrk_Qv::ClickUpgradeStrengthButton() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) return;
    ads->ShowRewardedVideo("upgrade_strenght", [](bool success) {
        if (!success) return;
        const auto world = WorldLoaderBrk_Qv::CurrentWorld();
        if (world && world->Strength) world->Strength->AddLevel();
    });
}

void PlayGUIBrk_Qv::ClickGetMore() {
    if (publisher::AdManager* ads = publisher::AdManager::Ins())
        ads->ShowRewardedVideo("collect_more_coin", [](bool) {});
}

void PlayGUIBrk_Qv::ToggleAlpha() {
    if (anim && anim->group()) anim->group()->alpha = isShowing ? 0.f : 1.f;
    isShowing = !isShowing;
}

foundation::BigNumber PlayGUIBrk_Qv::GetTotalCost(int fromLevel, int toLevel) {
    return LadderCost(233.0, 1.1619, baseLevel, fromLevel, toLevel);
}

void PlayGUIBrk_Qv::ShowLavaLine(engine::Color colour, const std::string& text) {
    if (!lavaWarningText) return;
    // The console gets the first line of each warning, not every second of its count-down.
    const bool fresh = !lavaWarningText->gameObject().activeSelf() || lavaWarningText->color != colour;
    if (fresh) engine::Debug::LogScreenText("[Lava] " + text);
    lavaWarningText->gameObject().SetActive(true);
    lavaWarningText->color = colour;
    lavaWarningText->text = text;
}

void PlayGUIBrk_Qv::ShowLavaCountdown(float time) {
    ShowLavaLine(kCountdownColour, "Lava will rise in " + CeilText(time) + "s");
}

void PlayGUIBrk_Qv::ShowLavaStart(LavaLevel level) {
    ShowLavaLine(kRisingColour, "Lava rising! Difficulty: " + std::string(ToString(level)));
    StartHideLavaText();
}

void PlayGUIBrk_Qv::ShowLavaFrozen(float timeRemaining) {
    ShowLavaLine(kFrozenColour, "Lava Frozen! Resuming in " + CeilText(timeRemaining) + "s");
    if (timeRemaining <= 1.f) StartHideLavaText();
}

void PlayGUIBrk_Qv::StartHideLavaText() {
    // A closed screen runs no routines; its line is hidden at once instead of staying up.
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(HideLavaText());
    } else if (lavaWarningText) {
        lavaWarningText->gameObject().SetActive(false);
    }
}

engine::Routine PlayGUIBrk_Qv::HideLavaText() {
    co_await engine::WaitSeconds(kLavaLineHold);
    if (lavaWarningText) lavaWarningText->gameObject().SetActive(false);
}

void PlayGUIBrk_Qv::TutorialClickSpeedUp() {
    const auto world = WorldLoaderBrk_Qv::CurrentWorld();
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!world || !player) return;
    const int from = player->UpdateValueSpeed();
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    if (world->TotalMoneyEarned() < cost) world->Get(cost, 0);
}

}  // namespace game
