#include "app/AutoPlay/Live/HouseChores.h"

#include "app/AutoPlay/Live/HouseDoor.h"
#include "app/AutoPlay/Reading.h"
#include "content/Builders/HouseCounters.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/MoneyProducerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/Worker/WorkerSlot/WorkerSlotBrk_Qv.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeButtonPointBrk_Qv.h"
#include "game/Gameplay/World Button/WorldSellButtonBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app::live {
namespace {
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this
constexpr double kGiveUpSeconds = 6.0;    // a chore that does not get done for this long ...
constexpr double kPauseSeconds = 20.0;    // ... waits this long
constexpr double kCollectWorth = 20.0;    // a pile worth the walk
constexpr float kUpgradeMargin = 2.f;     // upgrade only with money to spare for the next deposit
constexpr float kAtGoal = 0.3f;           // metres
}  // namespace

bool HouseChores::Act(Pilot& pilot) {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    game::WorkerHouseBrk_Qv* home = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (!player || !home || !home->StartPoint || !game::GameplayManagerBrk_Qv::Initialized() ||
        PopupShowing(pilot.sight()))
        return false;
    // Delivering is the field run's walk home; the house only asks for room when it is full.
    if (game::PlayerBrk_Qv::Carrying() && home->HasAvailableSlot()) return false;
    const double now = Pilot::Now();
    if (now < pausedUntil) return false;
    const auto target = Target(pilot, *home);
    if (!target) return false;
    if (!goal || Flat(*goal, *target) > 0.5f) {
        goal = target;
        goalSince = now;
    } else if (now - goalSince > kGiveUpSeconds) {
        // A pile out of reach, a button that does not show.
        goal.reset();
        pausedUntil = now + kPauseSeconds;
        return false;
    }
    const engine::Vector3 at = player->transform().position();
    const engine::Vector3 to = door->WayIn(*home, at, *target);
    if (Flat(at, to) < kAtGoal) {
        pilot.Halt();
        return true;
    }
    pilot.Steer(at, to);
    return true;
}

void HouseChores::TapShown(Pilot& pilot, const engine::Component* follower) {
    const auto* shown = dynamic_cast<const game::FollowTransformButtonBrk_Qv*>(follower);
    if (!shown || !shown->button || !Showing(shown->button.get())) return;
    if (!Due(lastTapAt, kTapAgainSeconds)) return;
    pilot.TapWorldButton(*shown->button);
    lastTapAt = Pilot::Now();
}

std::optional<engine::Vector3> HouseChores::Target(Pilot& pilot, game::WorkerHouseBrk_Qv& home) {
    if (game::PlayerBrk_Qv::Carrying()) {
        if (home.HasAvailableSlot()) {
            const engine::Transform* deposit = home.transform().Find(content::kDepositTriggerPath);
            if (deposit) return deposit->position();
            return std::nullopt;
        }
        // Every open slot is taken: make room by selling the worker that earns least.
        game::WorkerSlotBrk_Qv* weakest = home.GetCheapestSlot();
        if (!weakest || !weakest->sellButton || !weakest->sellButton->Interactable()) return std::nullopt;
        TapShown(pilot, weakest->sellButton->Shown());
        return weakest->sellButton->transform().position();
    }
    game::WorkerSlotBrk_Qv* fullest = nullptr;
    for (game::WorkerSlotBrk_Qv* slot : home.GetUsingSlots()) {
        if (slot->GetMoneyEarned() <= foundation::BigNumber(kCollectWorth)) continue;
        if (!fullest || fullest->GetMoneyEarned() < slot->GetMoneyEarned()) fullest = slot;
    }
    if (fullest && fullest->moneyProducer) return fullest->moneyProducer->transform().position();
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    if (!world) return std::nullopt;
    for (game::WorkerSlotBrk_Qv* slot : home.GetUsingSlots()) {
        game::UpgradeButtonPointBrk_Qv* upgrade = slot->upgradeButton.get();
        if (!upgrade || !upgrade->Interactable() || world->Money() < slot->upgradePrice * kUpgradeMargin)
            continue;
        TapShown(pilot, upgrade->Shown());
        return upgrade->transform().position();
    }
    return std::nullopt;
}

}  // namespace app::live
