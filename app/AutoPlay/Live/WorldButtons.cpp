/*
 * Works the buttons that hang over points in the world, in two stages: first those already near
 * the player, then, if none of them holds it, a walk toward the next one worth reaching. The
 * stages keep separate state: Press spaces its taps by lastTapAt, while WalkToButton uses goal,
 * goalBest and goalSince to notice a walk that gets no nearer, and pausedUntil to rest after
 * giving up. Act returns true when either stage used the player this frame.
 */
#include "app/AutoPlay/Live/WorldButtons.h"

#include <string>

#include "app/AutoPlay/Live/HouseDoor.h"
#include "app/AutoPlay/Reading.h"
#include "content/Builders/HouseLock.h"
#include "content/Builders/WorldButtons.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/Common/BigNumber.h"
#include "game/Data/Level/StrengthDataBrk_Qv.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Gameplay/Manager/GameplayManagerBrk_Qv.h"
#include "game/Gameplay/Worker/House/HouseLockerBrk_Qv.h"
#include "game/Gameplay/Worker/House/WorkerHouseBrk_Qv.h"
#include "game/Gameplay/World Button/FollowTransformButtonBrk_Qv.h"
#include "game/Gameplay/World Button/PriceTextBrk_Qv.h"
#include "game/Gameplay/World Button/UpgradeStrengthButtonBrk_Qv.h"
#include "game/Manager/WorldLoaderBrk_Qv.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace app::live {
namespace {
constexpr float kOverButton = 3.f;          // metres: a button shown this near stands over the player
constexpr float kOnPad = 0.5f;              // metres from a pad's centre: standing on it
constexpr double kTapButtonSeconds = 1.0;   // between taps on world buttons
constexpr double kGoalGiveUpSeconds = 8.0;  // no progress toward a pad for this long: give it up
constexpr double kGoalRetrySeconds = 20.0;  // and walk the usual road for this long

// Reads the colour of the price label instead of comparing money with a price; a button without
// such a label counts as not affordable.
bool Affordable(const game::FollowTransformButtonBrk_Qv& follower) {
    const auto* price = follower.GetComponentInChildren<game::PriceTextBrk_Qv>();
    return price && price->priceText && price->priceText->color == price->enoughColor;
}
}  // namespace

// Press goes first: once it returns true, the || skips WalkToButton, so no walk steers the player
// off a button that is still filling.
bool WorldButtons::Act(Pilot& pilot) {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing(pilot.sight())) return false;
    const engine::Vector3 at = player->transform().position();
    return Press(pilot, at) || WalkToButton(pilot, at);
}

// One call taps at most one button: the tap sets lastTapAt, so another affordable button later in
// the same pass is not due yet and merely holds the player.
bool WorldButtons::Press(Pilot& pilot, const engine::Vector3& at) {
    bool holding = false;
    for (auto* follower : pilot.sight().FindAll<game::FollowTransformButtonBrk_Qv>()) {
        if (follower->IsInPool() || !follower->gameObject().activeInHierarchy() || !follower->target)
            continue;
        // Measured from the followed point on the ground, since the button itself is drawn on the
        // screen.
        if (Flat(follower->target->position(), at) > kOverButton) continue;
        if (follower->fillTween.IsPlaying()) {
            holding = true;  // stand still until the bar is full
            continue;
        }
        // Other buttons are the house's and the field's business.
        const bool stand = dynamic_cast<game::UpgradeStrengthButtonBrk_Qv*>(follower) != nullptr;
        if (!stand || !follower->HasStarted() || !follower->button || !Affordable(*follower)) continue;
        if (!Due(lastTapAt, kTapButtonSeconds)) {
            holding = true;
            continue;
        }
        pilot.TapWorldButton(*follower->button);
        lastTapAt = Pilot::Now();
        holding = true;
    }
    if (holding) pilot.Halt();
    return holding;
}

// The lock pad wins over the strength stand when both qualify. `in` is set only for the pad, which
// tells WalkToButton to go by the door.
std::optional<engine::Vector3> WorldButtons::Goal(Sight& sight, const game::WorkerHouseBrk_Qv*& in) {
    in = nullptr;
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (house && house->locker && !house->locker->IsLocked() && house->StartPoint) {
        if (const engine::Transform* pad =
                house->transform().Find(std::string("Toggler/PlayerMarks/") + content::kLockPadName)) {
            if (pad->gameObject().activeInHierarchy()) {
                in = house;
                return pad->position();
            }
        }
    }
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    const engine::GameObject* stand = sight.Named(content::kStrengthStandName);
    if (world && world->Strength && stand && world->Money() >= world->Strength->UpgradePrice())
        return stand->transform().position();
    return std::nullopt;
}

bool WorldButtons::WalkToButton(Pilot& pilot, const engine::Vector3& at) {
    const double now = Pilot::Now();
    if (now < pausedUntil) return false;
    const game::WorkerHouseBrk_Qv* house = nullptr;
    const auto next = Goal(pilot.sight(), house);
    if (!next) {
        goal.reset();
        return false;
    }
    // The way there, measured step by step: round by the door to a pad in the house.
    const engine::Vector3 step = house ? door->WayIn(*house, at, *next) : *next;
    const float distance = Flat(at, step);
    // A step that moves by more than 0.1 m starts a fresh count. On the same step only a gain
    // above 0.1 m is progress: with a best of 5.0, 4.95 leaves the clock running and 4.85 restarts
    // it.
    if (!goal || Flat(*goal, step) > 0.1f) {
        goal = step;
        goalBest = distance;
        goalSince = now;
    } else if (distance < goalBest - 0.1f) {
        goalBest = distance;
        goalSince = now;
    } else if (now - goalSince > kGoalGiveUpSeconds) {  // also a pad that does nothing
        // With no progress since second 100, the walk ends just after 108 and no goal is looked
        // for until about 128. Clearing the goal makes the next walk measure from scratch.
        goal.reset();
        pausedUntil = now + kGoalRetrySeconds;
        return false;
    }
    // Measured to the final target, not to the step. Standing here brings no further progress, so
    // the time limit above also ends a fruitless wait.
    if (Flat(at, *next) < kOnPad) {
        pilot.Halt();
        return true;
    }
    pilot.Steer(at, step);
    return true;
}

}  // namespace app::live
