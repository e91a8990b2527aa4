/*
 * Runs a play screen: Start binds the buttons and events, Update refreshes the notices, and the
 * lava events drive one shared warning line. The click handlers mostly pass on to PlayGUIClicks or
 * open a window. The affordable-speed notice and TutorialClickSpeedUp both price the next level
 * with GetTotalCost, so they agree on the sum. The three lava handlers meet in ShowLavaLine, where
 * the label's current colour tells which kind of warning is up.
 */
#include "game/GUI/PlayGUIBrk_Qv.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/GUI/GUIController.h"
#include "game/DailyReward/DailyRewardGUI_Qv.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/GUI/LadderCost.h"
#include "game/GUI/PetGUI_Qv.h"
#include "game/GUI/PlayGUICarry.h"
#include "game/GUI/PlayGUIClicks.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Rebirth/ListRebirthData_Qv.h"
#include "game/Lava/LavaManager_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "game/Speed/SpeedUpGUI_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

namespace {

// The three colours must differ, as ShowLavaLine compares them to tell a new warning from the next
// tick of the same one.
constexpr engine::Color kCountdownColour{1.f, 1.f, 1.f, 1.f};
constexpr engine::Color kRisingColour{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kFrozenColour{0.f, 1.f, 1.f, 1.f};
constexpr float kLavaLineHold = 2.f;

// Rounds up, so 2.1 reads "3" and the count reaches "0" only when no time is left.
std::string CeilText(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    // Update calls this every time it runs, so SetActive is called only when the state changes.
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace

void PlayGUIBrk_Qv::Start() {
    isShowing = true;
    engine::BindClick(pauseButton, this, &PlayGUIBrk_Qv::OnClickPauseButton);
    engine::BindClick(refreshButton, this, &PlayGUIBrk_Qv::OnClickRefreshButton);
    engine::BindClick(shopButton, this, &PlayGUIBrk_Qv::ClickShop);
    engine::BindClick(rebirthButton, this, &PlayGUIBrk_Qv::ClickRebirth);
    engine::BindClick(modeButton, this, &PlayGUIBrk_Qv::Mode);
    engine::BindClick(collectionButton, this, &PlayGUIBrk_Qv::ClickCollection);
    engine::BindClick(speedUpButton, this, &PlayGUIBrk_Qv::OnSpeedUp);
    onLavaCountdown = LavaManager_Qv::OnLavaCountdown.Subscribe([this](float t) { ShowLavaCountdown(t); });
    onLavaStart = LavaManager_Qv::OnLavaStart.Subscribe([this](LavaLevel level) { ShowLavaStart(level); });
    onLavaFrozen = LavaManager_Qv::OnLavaFrozen.Subscribe([this](float t) { ShowLavaFrozen(t); });
    onClaimMoney = GameplayManagerBrk_Qv::ClaimMoney.Subscribe([this] { TutorialClickSpeedUp(); });
}

void PlayGUIBrk_Qv::Update() {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!player) return;
    const int from = player->UpdateValueSpeed();
    // The price of one step: at speed value 10 this is GetTotalCost(10, 11).
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    PlayGUICarry::Show(dropButton, teleButton);
    // Strictly above the limit: 44 keeps the toggle hidden, 45 shows it.
    SetShown(slowButton, from > kSlowFromSpeed);
    const auto world = CurrentWorld::Get();
    SetShown(speedNoti, world && cost < world->Money());
    UpdateRebirthNoti();
}

void PlayGUIBrk_Qv::UpdateRebirthNoti() {
    const auto world = CurrentWorld::Get();
    // A missing world or rebirth list gives a null next, which hides the notice.
    const auto next = world && world->AllRebirths ? world->AllRebirths->GetFirstRebirth() : nullptr;
    // Once every rebirth is owned there is nothing to be ready for.
    std::string warning;
    // MeetRequirement needs a string argument, but the notice uses only its result.
    SetShown(rebirthNoti, next && next->MeetRequirement(warning));
}

void PlayGUIBrk_Qv::OnClickPauseButton() { PlayGUIClicks::OpenSettings(); }
void PlayGUIBrk_Qv::ClickPet() {
    PlayGUIClicks::Track("pet");
    HjExtension::GUI::GUIController::Ins().Open<PetGUI_Qv>();
}
void PlayGUIBrk_Qv::ClickShop() { PlayGUIClicks::OpenShop(); }
void PlayGUIBrk_Qv::ClickCollection() { PlayGUIClicks::OpenCollection(); }
void PlayGUIBrk_Qv::ClickDaily() {
    PlayGUIClicks::Track("daily_reward");
    HjExtension::GUI::GUIController::Ins().Open<DailyRewardGUI_Qv>();
}
void PlayGUIBrk_Qv::ClickRebirth() { PlayGUIClicks::OpenRebirth(); }

void PlayGUIBrk_Qv::OnClickRefreshButton() { PlayGUIClicks::RefreshPosition(); }

void PlayGUIBrk_Qv::Mode() { PlayGUIClicks::OpenModes(); }

void PlayGUIBrk_Qv::OnSpeedUp() { HjExtension::GUI::GUIController::Ins().Open<SpeedUpGUI_Qv>(); }

void PlayGUIBrk_Qv::ClickUpgradeStrengthButton() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) return;
    ads->ShowRewardedVideo("upgrade_strenght", [](bool success) {
        if (!success) return;
        // Looked up when the video ends, so the level goes to the world that is current then, not
        // at the click.
        const auto world = CurrentWorld::Get();
        if (world && world->Strength) world->Strength->AddLevel();
    });
}

void PlayGUIBrk_Qv::ClickGetMore() {
    if (publisher::AdManager* ads = publisher::AdManager::Ins())
        ads->ShowRewardedVideo("collect_more_coin", [](bool) {});
}

void PlayGUIBrk_Qv::ToggleAlpha() {
    // Only the alpha changes and the object stays active; isShowing flips even when there is no
    // group to fade.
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
    // Comes after the test above, which needs the label's old active state and colour.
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
    // With 0.4 seconds left the line reads "1s" and its removal is started; at 1.5 it reads "2s"
    // and stays.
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
    // Tested again after the wait, since the label may have gone in those two seconds.
    if (lavaWarningText) lavaWarningText->gameObject().SetActive(false);
}

void PlayGUIBrk_Qv::TutorialClickSpeedUp() {
    const auto world = CurrentWorld::Get();
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (!world || !player) return;
    const int from = player->UpdateValueSpeed();
    const foundation::BigNumber cost = GetTotalCost(from, from + 1);
    // The whole cost is given, not the difference: with 120 earned in total and a cost of 300 the
    // player gets 300. Once the total reaches the cost, a claim gives nothing.
    if (world->TotalMoneyEarned() < cost) world->Get(cost, 0);
}

}  // namespace game
