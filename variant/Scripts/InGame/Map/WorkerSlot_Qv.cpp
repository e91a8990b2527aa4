/*
 * Runs one seat of a house: a worker is seated, earns, and leaves by sale or theft, while a lucky
 * egg waits and is then spun into a worker. InitWorker spawns, SetWorker records and announces,
 * and WorkerEnter switches the buttons and the producer, sending eggs to EggEnter. A spin goes
 * from RandomWorker through IESpin to ShowWorker, which seats the prize by the same SetWorker and
 * WorkerEnter. OwnByPlayer, `spinning` and IsSkipping steer these paths, and the slot's events let
 * the saver store each change. A theft has two halves, Steal when the worker is taken and
 * FinishSteal when it is delivered.
 */
#include "variant/Scripts/InGame/Map/WorkerSlot_Qv.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/WeakBind.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "foundation/Packages/Extension/Audio/AudioManager.h"
#include "foundation/Scripts/Pool/PoolObjects.h"
#include "publisher/Ads/AdManager.h"
#include "variant/Scripts/Datas/WorldData_Qv.h"
#include "variant/Scripts/GUI/CountDownGroup_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerCollector_Qv.h"
#include "variant/Scripts/InGame/Characters/WorkerInforBar_Qv.h"
#include "variant/Scripts/InGame/Characters/Worker_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Manager/VariantAnalytics.h"
#include "variant/Scripts/InGame/Manager/WorldLoader_Qv.h"
#include "variant/Scripts/InGame/Map/MoneyProducer_Qv.h"
#include "variant/Scripts/InGame/Map/WorldButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldRandomButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSellButton_Qv.h"
#include "variant/Scripts/InGame/Map/WorldSkipWaitButton_Qv.h"

namespace variant {
namespace {
template <typename Button>
void SetInteractable(const engine::Ref<Button>& button, bool value) {
    if (button) button->SetInteractable(value);
}

template <typename Button>
void BindClick(const engine::Ref<Button>& button, WorkerSlot_Qv& slot, void (WorkerSlot_Qv::*action)()) {
    if (button) button->OnClickEvent = engine::WeakBind(&slot, action);
}

constexpr int kCoinIcons = 3;
// The spin's rhythm: candidates come fast, then slow down.
constexpr float kSpinFastest = 0.02f;
constexpr float kSpinSlowdown = 0.48f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.2f;
constexpr float kCandidateScale = 0.3f;
constexpr float kSettleSeconds = 0.3f;
}  // namespace

void WorkerSlot_Qv::Awake() {
    BindClick(sellButton, *this, &WorkerSlot_Qv::SellWorker);
    BindClick(stealButton, *this, &WorkerSlot_Qv::StealWorker);
    BindClick(randomButton, *this, &WorkerSlot_Qv::RandomWorker);
    BindClick(skipWaitButton, *this, &WorkerSlot_Qv::SkipWait);
    ButtonsOff();
    SetInteractable(stealButton, false);
    ActivateProducer(false);
}

// stealButton is left out on purpose of this group: Awake and Steal switch it themselves.
void WorkerSlot_Qv::ButtonsOff() {
    SetInteractable(sellButton, false);
    SetInteractable(randomButton, false);
    SetInteractable(skipWaitButton, false);
}

void WorkerSlot_Qv::ActivateProducer(bool on) {
    if (moneyProducer) moneyProducer->Activate(on);
}

// HasWorker comes first because the next test reads through `worker`. A worker still on its way to
// the seat cannot be taken, nor can an egg during its spin.
bool WorkerSlot_Qv::Stealable() const { return HasWorker() && !worker->isMovingToSlot && !spinning; }

// The buttons are not touched here; WorkerEnter chooses them from the OwnByPlayer it finds when a
// worker is seated.
void WorkerSlot_Qv::SetOwner(bool isPlayer) {
    OwnByPlayer = isPlayer;
    if (moneyProducer) moneyProducer->IsCollectable = isPlayer;
}

// --- Seating ---

void WorkerSlot_Qv::InitWorker(const WorkerData_Qv::Ptr& data) {
    if (!data) return;
    engine::Transform* seat = characterSlot ? characterSlot.get() : &transform();
    auto* w = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(workerTemplate, seat);
    if (!w) {
        engine::Debug::LogErrorFormat("[WorkerSlot] '{}' has no worker template to seat '{}' with", name(),
                                      data->ID);
        return;
    }
    // The order matters. SetWorker and its listeners read the data for income, price and id, and
    // WorkerEnter may lead to EggReady, which works on `worker`. A worker already in the slot is
    // not recycled here, so the slot should be empty when this is called.
    w->SetData(data);
    w->SetBuyState(true);
    SetWorker(*w);
    WorkerEnter(*w);
}

void WorkerSlot_Qv::SetWorker(Worker_Qv& w) {
    worker = w;
    if (w.Data) {
        if (moneyProducer) moneyProducer->SetIncome(static_cast<int>(w.Data->Rarity), w.Data->Income);
        if (sellButton) sellButton->price = w.Data->Price * kSellShare;
    }
    w.CurrentSlot = this;
    // Announced last, so that listeners find the worker, its CurrentSlot and the sell price
    // already in place.
    OnSetWorker.Invoke(w);
}

void WorkerSlot_Qv::WorkerEnter(Worker_Qv& w) {
    if (w.Data && w.Data->IsLuckyEgg()) {
        EggEnter(w);
    } else {
        SetInteractable(randomButton, false);
        SetInteractable(skipWaitButton, false);
        // The player can sell his own worker, and a bot's worker can be stolen.
        if (OwnByPlayer) {
            SetInteractable(sellButton, true);
        } else {
            SetInteractable(stealButton, true);
        }
        ActivateProducer(true);
    }
    w.EnterSlot(characterSlot ? *characterSlot : transform());
}

// --- Selling and stealing ---

void WorkerSlot_Qv::SellWorker() {
    Worker_Qv* seated = worker.get();
    if (!seated || !seated->Data) return;
    // Data and pile are read up front: RemoveWorker recycles the worker, and Collect pays out the
    // pile, while both are still needed for the event at the end.
    const WorkerData_Qv::Ptr data = seated->Data;
    VariantAnalytics::LogWithMode("sell_worker", {{"worker_id", data->ID}});
    if (auto* audio = HjExtension::Audio::AudioManager::Ins()) audio->PlaySFX(sellSound);
    const foundation::BigNumber share = data->Price * kSellShare;
    const foundation::BigNumber pile =
        moneyProducer ? moneyProducer->CurrentValue() : foundation::BigNumber();
    if (const auto world = WorldLoader_Qv::CurrentWorld()) {
        world->Get(share, kCoinIcons);
    } else {
        engine::Debug::LogWarningFormat("[WorkerSlot] '{}': no current world; the sale pays nothing", name());
    }
    ButtonsOff();
    ActivateProducer(false);
    // An inactive producer still pays its pile on a sale.
    if (moneyProducer) moneyProducer->Collect();
    RemoveWorker();
    // Listeners get the whole gain, but a pile at or below the collect floor is left out. A share
    // of 50 and a pile of 20 are reported as 70 if the floor is under 20, else as 50.
    OnPlayerSold.Invoke(*data,
                        pile > foundation::BigNumber(MoneyProducer_Qv::kCollectFloor) ? share + pile : share);
}

void WorkerSlot_Qv::StealWorker() {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    WorkerCollector_Qv* collector = player ? player->WorkerCollector_Qv() : nullptr;
    // The player carries one worker at a time. Stealable is tested here because Steal itself
    // refuses just an empty slot or a spin, not a worker still walking in.
    if (!collector || collector->CollectedWorker || !Stealable()) return;
    Worker_Qv* taken = Steal();
    if (!taken) return;
    collector->Collect(taken);
    StealingPlayer = player;
    if (taken->Data) VariantAnalytics::LogWithMode("steal_worker_start", {{"worker_id", taken->Data->ID}});
}

void WorkerSlot_Qv::CancelEggWait(Worker_Qv& w) {
    if (w.inforBar && w.inforBar->countDown) w.inforBar->countDown->tween.Kill();
}

// First half of a theft. OnRemoveWorker is not raised and the pile is not reset yet, so the store
// still holds the worker until FinishSteal, and a game closed in between loads with it back in its
// slot. The taken worker keeps its CurrentSlot, by which the delivery finds the way back here.
Worker_Qv* WorkerSlot_Qv::Steal() {
    Worker_Qv* taken = worker.get();
    if (!taken || spinning) return nullptr;  // a spinning egg is the slot's until it hatches
    CancelEggWait(*taken);
    IsStealing = true;
    SetInteractable(stealButton, false);
    ButtonsOff();
    worker.reset();
    ActivateProducer(false);
    return taken;
}

void WorkerSlot_Qv::FinishSteal() {
    StealingPlayer.reset();
    IsStealing = false;
    IsSkipping = false;
    // The old pile would otherwise come back on the next launch.
    if (moneyProducer) {
        moneyProducer->Init(foundation::BigNumber());
        // The event is raised by hand so that the saver writes the zero.
        moneyProducer->OnUpdateMoney.Invoke(moneyProducer->CurrentValue());
    }
    // After Steal `worker` is already empty, so listeners normally receive null; the event itself
    // is the news, and it makes the saver clear the stored id.
    OnRemoveWorker.Invoke(worker.get());
}

void WorkerSlot_Qv::RemoveWorker() {
    Worker_Qv* seated = worker.get();
    if (!seated) return;
    // A stopped spin never reaches its own reset of `spinning`, so the flag is cleared by hand. If
    // it stayed set, the next worker in this slot could not be stolen.
    StopAllCoroutines();
    spinning = false;
    CancelEggWait(*seated);
    seated->Recycle();
    worker.reset();
    // Raised when the slot is already empty. The worker passed along has gone back to the pool, so
    // listeners should not go on using it.
    OnRemoveWorker.Invoke(seated);
}

foundation::BigNumber WorkerSlot_Qv::GetMoneyEarned() const {
    if (!moneyProducer || !moneyProducer->IsActivated) return foundation::BigNumber();
    return moneyProducer->CurrentValue();
}

void WorkerSlot_Qv::ClearMoney() {
    if (moneyProducer) moneyProducer->Clear();
}

// --- The egg's wait ---

engine::DateTime WorkerSlot_Qv::SaveTime() const {
    // A slot with no key, or with nothing stored, gives the default time. That lies so far back
    // that any normal wait has run out.
    if (Id_House.empty() || !engine::PlayerPrefs::HasKey(Id_House)) return engine::DateTime();
    const std::string text = engine::PlayerPrefs::GetString(Id_House, "");
    int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be a number: "12a" parses as 12 but stops before the end and is refused.
    const auto decoded = error == std::errc() && end == text.data() + text.size()
                             ? engine::DateTime::FromBinary(binary)
                             : std::nullopt;
    if (!decoded) {
        // The exchange sets the flag and returns its old value, so a bad entry is logged once per
        // slot and not at each later read.
        if (std::exchange(warnedSaveTime, true)) return engine::DateTime();
        engine::Debug::LogWarningFormat("[WorkerSlot] '{}' holds no time ('{}'); the egg is ready", Id_House,
                                        text);
        return engine::DateTime();
    }
    return *decoded;
}

void WorkerSlot_Qv::SetSaveTime(const engine::DateTime& at) {
    // Without a key there is nowhere to store the time, so the call does nothing.
    if (Id_House.empty()) return;
    engine::PlayerPrefs::SetString(Id_House, std::to_string(at.ToBinary()));
    engine::PlayerPrefs::Save();
}

float WorkerSlot_Qv::RemainingWait(const WorkerData_Qv& data) const {
    // The wait runs on the clock, so it goes on while the game is closed. With timeReady 60, an
    // egg stored 45 seconds ago has 15 left, and one stored 100 seconds ago gives -40, raised to
    // 0. The ticks are subtracted as whole numbers before the division, which keeps the precision.
    const double waited = static_cast<double>(engine::DateTime::Now().Ticks() - SaveTime().Ticks()) /
                          static_cast<double>(engine::DateTime::TicksPerSecond);
    return static_cast<float>(std::max(0.0, static_cast<double>(data.timeReady) - waited));
}

// Starts an egg's wait from now; other workers have none. InitWorker does not call this, so an egg
// restored from the store goes on with its old start time, while a newly placed one needs this
// call.
void WorkerSlot_Qv::SetTime(Worker_Qv& w) {
    if (w.Data && w.Data->IsLuckyEgg()) SetSaveTime(engine::DateTime::Now());
}

void WorkerSlot_Qv::EggEnter(Worker_Qv& w) {
    SetInteractable(skipWaitButton, false);
    SetInteractable(randomButton, false);
    // A bot's egg can just be stolen; it gets no countdown here. For the player, IsSkipping means
    // that the wait was already paid off with a video, so the egg is ready at once.
    if (!OwnByPlayer) {
        SetInteractable(stealButton, true);
    } else if (IsSkipping) {
        EggReady();
    } else {
        SetInteractable(skipWaitButton, true);
        if (w.inforBar) {
            // The egg may leave (sold, stolen, recycled) before its wait ends: then its end is no news here.
            engine::Ref<WorkerSlot_Qv> self(this);
            engine::Ref<Worker_Qv> egg(&w);
            w.inforBar->CountDownTimeReady(RemainingWait(*w.Data), *w.Data, [self, egg] {
                // The identity test matters because the slot may by then hold another worker,
                // whose buttons this countdown must not change.
                if (!self || !egg || self->worker.get() != egg.get()) return;
                SetInteractable(self->skipWaitButton, false);
                SetInteractable(self->randomButton, true);
            });
        } else {
            // With no bar there is no countdown to report the end, so readiness is decided once,
            // from the stored time.
            SetInteractable(randomButton, RemainingWait(*w.Data) <= 0.f);
        }
    }
    ActivateProducer(false);
}

void WorkerSlot_Qv::EggReady() {
    SetInteractable(skipWaitButton, false);
    SetInteractable(randomButton, true);
    if (worker && worker->inforBar) worker->inforBar->Ready();
}

void WorkerSlot_Qv::SkipWait() {
    publisher::AdManager* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogWarningFormat("[WorkerSlot] '{}': no ad service; the egg waits", name());
        return;
    }
    engine::Ref<WorkerSlot_Qv> self(this);
    ads->ShowRewardedVideo(kSkipWaitLocation, [self](bool success) {
        // The egg may have been sold or stolen while the video played; then there is nothing left
        // to skip.
        if (!success || !self || !self->worker || !self->worker->Data) return;
        if (self->skipTimeVfx && self->vfxPoint)
            foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(self->skipTimeVfx,
                                                                               self->vfxPoint->position());
        self->IsSkipping = true;
        // Moving the start back by the full wait brings the remainder to zero: with timeReady 600
        // and 100 seconds waited, the egg now counts 700. As this is stored, the skip outlives a
        // restart, which the IsSkipping flag alone would not.
        self->SetSaveTime(self->SaveTime().AddSeconds(-static_cast<double>(self->worker->Data->timeReady)));
        self->EggReady();
    });
}

// --- The egg's spin ---

void WorkerSlot_Qv::RandomWorker() {
    // The button goes off first, so a second press cannot start the spin over. The paid skip is
    // used up with this egg, and the next one has to wait again.
    SetInteractable(randomButton, false);
    IsSkipping = false;
    StartLuckyBox();
}

void WorkerSlot_Qv::StartLuckyBox() {
    // The data is held on its own because ClearSpawn recycles the egg's worker when it sits under
    // the seat. `worker` is not reset here; ShowWorker does that when the prize takes over.
    const WorkerData_Qv::Ptr egg = worker && worker->Data ? worker->Data : nullptr;
    if (!egg || !egg->IsLuckyEgg()) return;
    StopAllCoroutines();
    ClearSpawn();
    StartCoroutine(IESpin(egg));
}

void WorkerSlot_Qv::ClearSpawn() {
    // Whatever sits under the seat is cleared, so nothing lasting may be parented there. Without a
    // characterSlot the seat is the slot itself, and its own children go.
    engine::Transform& seat = characterSlot ? *characterSlot : transform();
    // Seated workers are pooled: they go back to the pool, never destroyed.
    const std::vector<engine::Transform*> children = seat.Children();  // recycling re-parents
    for (engine::Transform* child : children) {
        if (auto* pooled = child->GetComponent<Worker_Qv>()) {
            pooled->Recycle();
        } else {
            engine::Destroy(child->gameObject());
        }
    }
}

engine::Routine WorkerSlot_Qv::IESpin(WorkerData_Qv::Ptr egg) {
    // Bars theft for as long as the candidates are shown. The result is fixed by the draw below,
    // and the loop after it is just a show.
    spinning = true;
    // Drawn and saved before the show: closing the game mid-spin cannot draw again.
    const LuckyWorker* result = GetRandomLucky(egg->luckyWorkers);
    const WorkerData_Qv::Ptr prize = result ? result->luckyWorker : nullptr;
    if (prize) OnPrizeDrawn.Invoke(*prize);
    if (vfxBegin && vfxPoint)
        foundation::PoolObjects::Ins().Spawn<foundation::RecyclableObject>(vfxBegin, vfxPoint->position());
    auto* audio = HjExtension::Audio::AudioManager::Ins();
    for (int i = 0; i < kSpinSteps; ++i) {
        // Candidates are picked with equal chance, whatever their Ratio, and have no bearing on
        // the prize.
        const LuckyWorker& candidate = egg->luckyWorkers[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(egg->luckyWorkers.size())))];
        ShowWorker(candidate.luckyWorker, false);
        if (audio) audio->PlaySFX(spinSound);
        const float step = static_cast<float>(i) / static_cast<float>(kSpinSteps);
        // The pause grows with the square of the progress: 0.02 s at the first candidate, 0.02 +
        // 0.48 * 0.25 = 0.14 s halfway, and close to 0.5 s at the last.
        co_await engine::WaitSeconds(kSpinFastest + kSpinSlowdown * std::min(1.f, step * step));
        ClearSpawn();
    }
    // Cleared before the prize is seated, since Steal and Stealable refuse while it is set.
    spinning = false;
    if (!prize) co_return;
    ShowWorker(prize, true);
    VariantAnalytics::LogWithMode("random_worker", {{"worker_id", prize->ID}});
    if (audio) audio->PlaySFX(finishSound);
}

// Serves both the passing candidates and the prize. A candidate is just a body under the seat,
// which ClearSpawn takes away again; with `finish` the body also becomes the slot's worker.
void WorkerSlot_Qv::ShowWorker(const WorkerData_Qv::Ptr& data, bool finish) {
    if (!data) return;
    engine::Transform* seat = characterSlot ? characterSlot.get() : &transform();
    auto* shown = foundation::PoolObjects::Ins().Spawn<Worker_Qv>(workerTemplate, seat);
    if (!shown) return;
    shown->SetData(data);
    shown->SetBuyState(true);
    engine::Transform& body = shown->transform();
    body.SetLocalPosition(engine::Vector3::zero);
    body.SetLocalScale(engine::Vector3::zero);
    engine::Ref<Worker_Qv> self(shown);
    // The body grows from nothing to 1.2, a little too large, and then settles at full size for
    // the prize or at 0.3 for a candidate. The second tween starts later, so it first tests that
    // the body still exists.
    const float settle = finish ? 1.f : kCandidateScale;
    engine::Tweens::Scale(body, kPopScale, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetTarget(body)
        .OnComplete([self, settle] {
            if (self)
                engine::Tweens::Scale(self->transform(), settle, kSettleSeconds).SetTarget(self->transform());
        });
    if (!finish) return;
    // The candidates were never the slot's: the slot takes the result over from the egg now.
    worker.reset();
    // From here the prize is treated like any seated worker: the saver gets its id again, the same
    // one as at the draw, and WorkerEnter turns on the buttons and the producer, or starts a new
    // wait if the prize is itself an egg.
    SetWorker(*shown);
    WorkerEnter(*shown);
    data->BeBought();
    if (OwnByPlayer) OnEggHatched.Invoke(*data);
}

// Walks the running sum of the ratios until it passes `roll`. With 70, 20 and 10, rolls 0 to 69
// give the first entry, 70 to 89 the second and 90 to 99 the third. Negative ratios count as zero.
// If the sum never passes the roll, as when all ratios are zero, the first entry is returned; an
// empty list gives null.
const LuckyWorker* WorkerSlot_Qv::PickLucky(const std::vector<LuckyWorker>& list, int roll) {
    if (list.empty()) return nullptr;
    int sum = 0;
    for (const LuckyWorker& entry : list) {
        sum += std::max(0, entry.Ratio);
        if (sum > roll) return &entry;
    }
    return &list.front();
}

const LuckyWorker* WorkerSlot_Qv::GetRandomLucky(const std::vector<LuckyWorker>& list) {
    int total = 0;
    // Negative ratios are raised to zero just as in PickLucky; the two sums must agree, or the
    // chances would shift. The upper bound of Range is exclusive, so each entry's chance is its
    // ratio over the total.
    for (const LuckyWorker& entry : list) total += std::max(0, entry.Ratio);
    return PickLucky(list, total > 0 ? engine::Random::Range(0, total) : 0);
}

}  // namespace variant
