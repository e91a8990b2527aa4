// The autoplay's world buttons: what a person does with the buttons that show over the world.
#include <cmath>

#include "app/AutoPlayer.h"
#include "content/Builders/HouseLock.h"
#include "content/Builders/WorldButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputService.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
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

namespace app {
namespace {
constexpr float kOverButton = 3.f;          // metres: a button shown this near stands over the player
constexpr float kOnPad = 0.5f;              // metres from a pad's centre: standing on it
constexpr double kTapButtonSeconds = 1.0;   // between taps on world buttons
constexpr double kGoalGiveUpSeconds = 8.0;  // no progress toward a pad for this long: give it up
constexpr double kGoalRetrySeconds = 20.0;  // and walk the usual road for this long

// Distance over the ground, with height left out: from (0, 5, 0) to (3, 0, 4) it is 5.
float Flat(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Judged by the price label, not by the money: its text has the label's enoughColor. With no label
// or no text the answer is no.
bool Affordable(const game::FollowTransformButtonBrk_Qv& follower) {
    const auto* price = follower.GetComponentInChildren<game::PriceTextBrk_Qv>();
    return price && price->priceText && price->priceText->color == price->enoughColor;
}
}  // namespace

bool AutoPlayer::PlayWorldButtons() {
    const game::PlayerBrk_Qv* player = game::PlayerBrk_Qv::Ins();
    if (!player || !game::GameplayManagerBrk_Qv::Initialized() || PopupShowing()) return false;
    const engine::Vector3 at = player->transform().position();
    // Pressing comes first; walking is tried only when no button in reach holds the player, so he
    // is not steered away from a bar that is filling.
    return PressWorldButtons(at) || WalkToWorldButton(at);
}

// Goes through the buttons in reach and returns true when one of them keeps the player where he
// is: its bar is filling, it has just been tapped, or it waits for the tap gap to pass.
bool AutoPlayer::PressWorldButtons(const engine::Vector3& at) {
    bool holding = false;
    for (auto* follower : engine::FindObjectsOfType<game::FollowTransformButtonBrk_Qv>()) {
        if (follower->IsInPool() || !follower->gameObject().activeInHierarchy() || !follower->target)
            continue;
        if (Flat(follower->target->position(), at) > kOverButton) continue;
        if (follower->fillTween.IsPlaying()) {
            holding = true;  // stand still until the bar is full
            continue;
        }
        // Other buttons are the house's and the field's business.
        const bool stand = dynamic_cast<game::UpgradeStrengthButtonBrk_Qv*>(follower) != nullptr;
        if (!stand || !follower->HasStarted() || !follower->button || !Affordable(*follower)) continue;
        const double now = engine::Time::unscaledTimeAsDouble();
        // The time of the last tap is shared by the buttons, so a second one in the same pass
        // finds a gap of 0 and waits for a later call.
        if (lastButtonTapAt >= 0.0 && now - lastButtonTapAt < kTapButtonSeconds) {
            holding = true;
            continue;
        }
        Tap(*follower->button);
        lastButtonTapAt = now;
        holding = true;
    }
    if (holding && moving) {
        input.ReleaseAction("Move");
        moving = false;
    }
    return holding;
}

// The pad of an unlocked house comes before the strength stand, which is a goal only while the
// money covers its upgrade price. With neither, nullopt ends the walk.
std::optional<engine::Vector3> AutoPlayer::WorldButtonGoal() const {
    const auto* gameplay = game::GameplayManagerBrk_Qv::Ins();
    const game::WorkerHouseBrk_Qv* house = gameplay ? gameplay->PlayerHouse.get() : nullptr;
    if (house && house->locker && !house->locker->IsLocked()) {
        if (const engine::Transform* pad =
                house->transform().Find(std::string("Toggler/PlayerMarks/") + content::kLockPadName)) {
            if (pad->gameObject().activeInHierarchy()) return pad->position();
        }
    }
    const auto world = game::WorldLoaderBrk_Qv::CurrentWorld();
    const engine::GameObject* stand = engine::GameObject::Find(content::kStrengthStandName);
    if (world && world->Strength && stand && world->Money() >= world->Strength->UpgradePrice())
        return stand->transform().position();
    return std::nullopt;
}

// Steers to the goal for as long as the player gets nearer. buttonGoalBest is the nearest distance
// counted so far and buttonGoalSince when it was reached; only a gain of more than 0.1 m renews
// them. With a best of 6.0 at 30 s, coming to 5.95 changes nothing, and a call at 38.1 s gives up
// and pauses every goal until 58.1 s.
bool AutoPlayer::WalkToWorldButton(const engine::Vector3& at) {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (now < buttonGoalsPausedUntil) return false;
    const auto goal = WorldButtonGoal();
    if (!goal) {
        buttonGoal.reset();
        return false;
    }
    const float distance = Flat(at, *goal);
    // A goal over 0.1 m from the remembered one counts as new and starts the clock afresh; a
    // smaller shift does not.
    if (!buttonGoal || Flat(*buttonGoal, *goal) > 0.1f) {
        buttonGoal = goal;
        buttonGoalBest = distance;
        buttonGoalSince = now;
    } else if (distance < buttonGoalBest - 0.1f) {
        buttonGoalBest = distance;
        buttonGoalSince = now;
    } else if (now - buttonGoalSince > kGoalGiveUpSeconds) {  // also a pad that does nothing
        buttonGoal.reset();
        buttonGoalsPausedUntil = now + kGoalRetrySeconds;
        return false;
    }
    // On the pad the player stands still but the turn is still taken; the clock above runs on, so
    // he does not wait there for ever.
    if (distance < kOnPad) {
        if (moving) input.ReleaseAction("Move");
        moving = false;
        return true;
    }
    Steer(at, *goal);
    return true;
}

}  // namespace app
