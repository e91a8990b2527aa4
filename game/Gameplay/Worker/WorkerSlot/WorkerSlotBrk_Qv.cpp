/*
 * Runs one seat through its states: empty, earning worker, waiting lucky box, spin, and theft in
 * progress. Seating goes through SetWorker, which InitWorker and OnSpinFinished both call; it
 * records the worker in the saver, picks the usable buttons and has UpdateLevel turn the saved
 * level into income and prices. RemoveWorker empties the seat for good, while a theft empties it
 * in two steps, Steal and then FinishSteal. For a lucky box SetUpLucky runs a countdown,
 * FinishLuck opens the spin button and RandomWorker trades the box for a prize.
 */
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/DateTimeExtension.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "game/Data/GameSound.h"
#include "game/Data/Level/CurrentWorld.h"
#include "game/Data/Level/GameAnalytics.h"
#include "game/Data/Level/LevelGrowth.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Worker/EffectSpawnerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerInforBarBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/LuckySpinnerBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotSaverBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/WatchAdsButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldButtonBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "game/Player/WorkerCollectorBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

using foundation::BigNumber;

namespace {

// A template because the buttons have unrelated types; a slot may leave any of them unset.
template <typename Button>
void SetInteractable(const engine::Ref<Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

const PlayerBrk_Qv* Player() { return PlayerBrk_Qv::Ins(); }

}  // namespace

// The handlers are bound weakly, so a button that outlives the slot does not call into it. Buttons
// and producer start switched off, and SetWorker turns on what the seated worker needs.
void WorkerSlotBrk_Qv::Awake() {
    if (sellButton) sellButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotBrk_Qv::SellWorker);
    if (stealButton) {
        stealButton->OnGetSucess = engine::WeakBind(this, &WorkerSlotBrk_Qv::StealWorker);
        stealButton->location = "steal";
    }
    if (randomButton) randomButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotBrk_Qv::RandomWorker);
    if (skipWaitButton) skipWaitButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotBrk_Qv::Skip);
    if (upgradeButton) upgradeButton->OnClickEvent = engine::WeakBind(this, &WorkerSlotBrk_Qv::Upgrade);
    if (moneyProducer) moneyProducer->Activate(false);
    OffAllButton();
}

// The countdown's update holds the worker and not the slot, so it would go on writing to the
// worker's bar after the slot is gone.
void WorkerSlotBrk_Qv::OnDestroy() { luckyTween.Kill(); }

void WorkerSlotBrk_Qv::SetWorker_Qv(WorkerBrk_Qv* value) {
    worker = value;
    if (OwnByPlayer) OnUpdateState.Invoke();
}

bool WorkerSlotBrk_Qv::IsSpinning() const { return awaitingSpin || (spinner && spinner->IsRandomizing()); }

// Must run before a worker is seated, since SetWorker reads OwnByPlayer to choose the buttons. It
// does not refresh the buttons of a worker already there.
void WorkerSlotBrk_Qv::SetOwner(bool isPlayer) {
    OwnByPlayer = isPlayer;
    if (moneyProducer) moneyProducer->IsCollectable = isPlayer;
}

void WorkerSlotBrk_Qv::InitWorker(WorkerDataBrk_Qv::Ptr data) {
    if (!data) return;
    engine::Debug::Log("hhh");  // a bare trace of every seating, kept as the game has always written it
    const auto world = CurrentWorld::Get();
    if (!world || !world->WorkerTemplate) {
        engine::Debug::LogError("Slot '" + name() + "' cannot seat '" + data->ID +
                                "': the world has no worker template");
        return;
    }
    auto* spawned =
        foundation::PoolObjects::Ins().Spawn<WorkerBrk_Qv>(world->WorkerTemplate, characterSlot.get());
    if (!spawned) return;
    // SetWorker dereferences the worker's Data, so the data has to be set first.
    spawned->SetData(std::move(data));
    SetWorker(*spawned);
}

void WorkerSlotBrk_Qv::SetWorker(WorkerBrk_Qv& seated) {
    // Comes first because SetUpLucky and SetLevel below read the `worker` member, not the
    // argument.
    SetWorker_Qv(&seated);
    seated.CurrentSlot = this;
    // Stores the worker's ID but leaves the saved level alone, so a worker restored at launch gets
    // its old level back in UpdateLevel.
    if (saver) saver->SetWorker(seated);
    const WorkerDataBrk_Qv& data = *seated.Data;
    const bool active = !data.IsLucky;
    if (!active) SetUpLucky();
    SetInteractable(sellButton, active && OwnByPlayer);
    SetInteractable(upgradeButton, active && OwnByPlayer);
    SetInteractable(stealButton, !OwnByPlayer);
    if (!OwnByPlayer && stealButton) {
        const auto world = CurrentWorld::Get();
        const auto highest = world ? world->HighestOwnWorker() : nullptr;
        // Measures how far this worker's index is above the best one owned. Index 23 against 7
        // gives 16 / 5 = 3 in whole numbers; a gap below 10, or a negative one, gives 1.
        const int gap = data.Index - (highest ? highest->Index : 0);
        stealButton->SetTotal(std::max(1, gap / 5));
    }
    UpdateLevel();
    if (moneyProducer) moneyProducer->Activate(active);
    if (characterSlot) seated.EnterSlot(*characterSlot);
}

void WorkerSlotBrk_Qv::UpdateLevel() { SetLevel(saver ? saver->CurrentLevel() : 0); }

// Caches both prices, so the amounts shown on the buttons are the ones SellWorker pays and Upgrade
// charges. The sell price grows by one base price per level: a level 3 worker sells for four times
// SellPrice(). With no seated worker the old values stay.
void WorkerSlotBrk_Qv::SetLevel(int level) {
    WorkerBrk_Qv* seated = worker.get();
    if (!seated || !seated->Data) return;
    const WorkerDataBrk_Qv& data = *seated->Data;
    const BigNumber income = data.GetIncome(level);
    sellPrice = data.SellPrice() * (level + 1);
    upgradePrice = GetPriceByFormula(level);
    if (sellButton) sellButton->SetPrice(sellPrice);
    if (seated->inforBar) seated->inforBar->SetIncome(income);
    if (moneyProducer) moneyProducer->SetIncome(income);
    if (upgradeButton) upgradeButton->SetLevel(level, upgradePrice);
}

// Gives an empty amount when no worker is seated, so callers outside SetLevel need no check of
// their own.
BigNumber WorkerSlotBrk_Qv::GetPriceByFormula(int level) const {
    const WorkerBrk_Qv* seated = worker.get();
    if (!seated || !seated->Data) return BigNumber();
    return GrowOverLevels(seated->Data->UpgradePrice, 1.5f, BigNumber::Zero, level);
}

// A missing saver ends the upgrade before any money is spent, as the new level could not be kept.
void WorkerSlotBrk_Qv::Upgrade() {
    WorkerBrk_Qv* seated = worker.get();
    const auto world = CurrentWorld::Get();
    if (!seated || !world || !saver) return;
    if (!world->Spend(upgradePrice)) return;
    GameSound::Play(upgradeSound);
    if (upgradeEffect) upgradeEffect->Play();
    if (upgradeAnim) upgradeAnim->Play();
    const int level = saver->CurrentLevel() + 1;
    // Must be stored before UpdateLevel, which reads the level back from the saver to work out the
    // next price.
    saver->SetCurrentLevel(level);
    GameAnalytics::LogWithMode(
        "upgrade_worker", {{"worker_id", seated->DataID()}, {"level", "level_" + std::to_string(level)}});
    UpdateLevel();
}

void WorkerSlotBrk_Qv::SellWorker() {
    WorkerBrk_Qv* seated = worker.get();
    if (!seated) return;
    const PlayerBrk_Qv* player = Player();
    GameAnalytics::LogWithMode("sell_worker",
                               {{"worker_id", seated->DataID()},
                                {"speed_", std::to_string(player ? player->UpdateValueSpeed() : 0)},
                                {"jump", std::to_string(player ? player->UpdateValueJump() : 0)}});
    GameSound::Play(sellSound);
    if (auto world = CurrentWorld::Get()) world->Get(sellPrice, 3);
    SetInteractable(sellButton, false);
    SetInteractable(upgradeButton, false);
    if (moneyProducer) {
        // The pile is collected before RemoveWorker, because Clear empties the producer.
        moneyProducer->Activate(false);
        moneyProducer->Collect();
    }
    RemoveWorker();
}

// Recycles first, since Clear drops the slot's reference to the worker.
void WorkerSlotBrk_Qv::RemoveWorker() {
    if (WorkerBrk_Qv* seated = worker.get()) seated->Recycle();
    Clear();
}

// Forgets the worker without recycling it, so a caller that uses this directly still has to deal
// with the object. The saved ID and level go too.
void WorkerSlotBrk_Qv::Clear() {
    luckyTween.Kill();
    SetWorker_Qv(nullptr);
    OffAllButton();
    if (saver) saver->RemoveWorker();
    if (moneyProducer) {
        moneyProducer->Activate(false);
        moneyProducer->Clear();
    }
}

// First half of a theft. The saver keeps the worker's ID and level until FinishSteal reports
// success, and IsStealing makes CanGetWorker refuse newcomers meanwhile.
WorkerBrk_Qv* WorkerSlotBrk_Qv::Steal() {
    WorkerBrk_Qv* seated = worker.get();
    if (!seated) return nullptr;
    luckyTween.Kill();
    IsStealing = true;
    OffAllButton();
    // Reset directly rather than through SetWorker_Qv, so OnUpdateState is not raised for a theft
    // that may yet fail.
    worker.reset();
    if (moneyProducer) moneyProducer->Activate(false);
    return seated;
}

void WorkerSlotBrk_Qv::StealWorker() {
    // Both checks come before Steal, so the slot is not emptied when the player has no way to take
    // the worker.
    if (PlayerBrk_Qv::Carrying()) return;
    WorkerCollectorBrk_Qv* collector = PlayerBrk_Qv::Collector();
    if (!collector) return;
    WorkerBrk_Qv* stolen = Steal();
    if (!stolen) return;
    collector->Collect(stolen);
    StealingPlayer = PlayerBrk_Qv::Ins();
    GameAnalytics::LogWithMode("steal_worker_friend", {{"worker_id", stolen->DataID()}});
}

// Second half of a theft. On failure just the flags are cleared: the saved ID, level and pile
// remain, and whoever brings the worker back must call SetWorker, which picks the saved level up
// again.
void WorkerSlotBrk_Qv::FinishSteal(bool success) {
    StealingPlayer.reset();
    IsStealing = false;
    if (!success) return;
    if (moneyProducer) moneyProducer->Init(BigNumber());
    if (saver) {
        saver->RemoveWorker();
        // The stolen worker's pile is lost with it; left saved it would come back under the next worker.
        saver->SetMoney(BigNumber());
    }
}

// A switched-off producer counts as zero, as during a theft or while a lucky box waits.
BigNumber WorkerSlotBrk_Qv::GetMoneyEarned() const {
    return moneyProducer && moneyProducer->IsActivated ? moneyProducer->CurrentValue() : BigNumber();
}

void WorkerSlotBrk_Qv::ClearMoney() {
    if (moneyProducer) moneyProducer->Clear();
}

void WorkerSlotBrk_Qv::OffAllButton() {
    SetInteractable(sellButton, false);
    SetInteractable(stealButton, false);
    SetInteractable(skipWaitButton, false);
    SetInteractable(randomButton, false);
    SetInteractable(upgradeButton, false);
}

void WorkerSlotBrk_Qv::SetUpLucky() {
    WorkerBrk_Qv* seated = worker.get();
    if (!seated || !seated->Data || !saver) return;
    const float remaining = saver->GetTimeWait(static_cast<float>(seated->Data->TimeWait));
    // Only the owner may pay to skip; a bot's box is never opened by the player.
    SetInteractable(skipWaitButton, OwnByPlayer);
    if (moneyProducer) moneyProducer->Activate(false);
    // Ends an earlier countdown, which could otherwise finish on the new box.
    luckyTween.Kill();
    engine::Ref<WorkerBrk_Qv> shown(seated);
    // Start value and duration are the same number, so with linear easing the value is the seconds
    // left. A 600 s box entered 450 s ago counts from 150 to 0 in 150 s.
    luckyTween = engine::Tweens::Value(remaining, 0.f, remaining, [shown](float value) {
        if (shown && shown->inforBar) {
            shown->inforBar->SetLuckyState(foundation::DateTimeExtension::ToMinuteFormat(value));
        }
    });
    luckyTween.SetEase(engine::Ease::Linear)
        .SetTarget(*this)
        .OnComplete(engine::WeakBind(this, &WorkerSlotBrk_Qv::FinishLuck));
}

// Reached from the countdown's end or from Skip. A bot's box also reads READY, but its spin button
// stays off.
void WorkerSlotBrk_Qv::FinishLuck() {
    WorkerBrk_Qv* seated = worker.get();
    if (seated && seated->inforBar) seated->inforBar->SetLuckyState("<bounce>READY</bounce>");
    SetInteractable(skipWaitButton, false);
    SetInteractable(randomButton, OwnByPlayer);
}

void WorkerSlotBrk_Qv::Skip() {
    WorkerBrk_Qv* seated = worker.get();
    auto* ads = publisher::AdManager::Ins();
    if (!OwnByPlayer || !seated || !ads) return;
    engine::Ref<WorkerBrk_Qv> box(seated);
    ads->ShowRewardedVideo("skip_wait", engine::WeakBind(this, [box](WorkerSlotBrk_Qv& self, bool success) {
                               // The box may have been stolen or spun while the video played.
                               if (!success || !box || self.Worker_Qv() != box.get()) return;
                               GameAnalytics::Log("skip_lucky", {{"worker_id", box->DataID()}});
                               // Moving the enter time back a month makes GetTimeWait return 0 for
                               // waits shorter than that, so the box is still ready after a
                               // relaunch.
                               if (self.saver) self.saver->SetSaveTime(self.saver->SaveTime().AddMonths(-1));
                               // A countdown left running would overwrite the READY text and call
                               // FinishLuck a second time.
                               self.luckyTween.Kill();
                               self.FinishLuck();
                           }));
}

void WorkerSlotBrk_Qv::RandomWorker() {
    WorkerBrk_Qv* seated = worker.get();
    if (!OwnByPlayer || !seated || !seated->Data || !spinner) return;
    SetInteractable(randomButton, false);
    WorkerDataBrk_Qv::Ptr prize;
    // The last callback writes to a local of this method, so the draw has to happen inside this
    // call. LuckyBoxRoutine therefore draws before its first wait.
    spinner->StartLuckyBox(seated->Data->LuckyWorkers,
                           engine::WeakBind(this, &WorkerSlotBrk_Qv::OnSpinFinished),
                           [&prize](const WorkerDataBrk_Qv::Ptr& drawn) { prize = drawn; });
    // No prize means that no spin started, so the box stays seated and its button comes back.
    if (!prize) {
        engine::Debug::LogWarning("Slot '" + name() + "': lucky box '" + seated->DataID() +
                                  "' has nothing to win");
        SetInteractable(randomButton, true);
        return;
    }
    // The seat is empty from RemoveWorker until OnSpinFinished; this flag keeps CanGetWorker false
    // for all of that time.
    awaitingSpin = true;
    // Has to precede saving the prize's ID, because Clear blanks the saved ID. It also resets the
    // level, so the prize starts at 0.
    RemoveWorker();
    // Kept at once, so a launch cut short by the spin still finds the prize seated.
    if (saver) saver->SetWorkerID(prize->ID);
}

// Seats the very object the spinner showed instead of spawning another. The flag drops first, so
// listeners of OnUpdateState see a settled slot.
void WorkerSlotBrk_Qv::OnSpinFinished(WorkerBrk_Qv& won) {
    awaitingSpin = false;
    SetWorker(won);
    GameAnalytics::Log("spin_lucky", {{"worker_id", won.DataID()}});
}

}  // namespace game
