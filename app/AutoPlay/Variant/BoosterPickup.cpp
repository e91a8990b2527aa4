/*
 * Fetches boosters from points in the world: picks the nearest full point, steers toward it, and
 * taps its button once that shows. Two waits keep it from taking the player too often, one counted
 * from the last tap and one from the last walk given up. While either runs, Act returns false and
 * leaves the player to other behaviours.
 */
#include "app/AutoPlay/Variant/BoosterPickup.h"

#include <limits>

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/FollowTransformButton_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"
#include "variant/Scripts/InGame/Map/GetBoosterPoint_Qv.h"

namespace app::variant {
namespace {
constexpr double kFirstAfterSeconds = 45.0;  // play a while before the first booster
constexpr double kBetweenSeconds = 90.0;     // then one every minute and a half
constexpr double kGiveUpSeconds = 8.0;       // no progress toward the point for this long
constexpr double kRetrySeconds = 30.0;       // and the usual road for this long
constexpr double kTapAgainSeconds = 2.0;

const ::variant::Player_Qv* ThePlayer() {
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    return gameplay ? gameplay->player.get() : nullptr;
}
}  // namespace

::variant::GetBoosterPoint_Qv* BoosterPickup::Nearest(Pilot& pilot, const engine::Vector3& at) const {
    ::variant::GetBoosterPoint_Qv* nearest = nullptr;
    // Starts at the largest float, so the first full, active point is always taken; on a tie the
    // earlier one stays.
    float best = std::numeric_limits<float>::max();
    for (auto* point : pilot.sight().FindAll<::variant::GetBoosterPoint_Qv>()) {
        if (!point->IsFull() || !point->gameObject().activeInHierarchy()) continue;
        const float distance = Flat(point->transform().position(), at);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

bool BoosterPickup::Act(Pilot& pilot) {
    const ::variant::Player_Qv* player = ThePlayer();
    if (!player || !player->IsActivated || PopupShowing(pilot.sight())) return false;
    const double now = Pilot::Now();
    if (lastTakenAt < 0.0) lastTakenAt = now - kBetweenSeconds + kFirstAfterSeconds;
    // Both waits must be over: 90 seconds since the last tap on a booster button and 30 since a
    // walk was given up.
    if (now - lastTakenAt < kBetweenSeconds || !Due(gaveUpAt, kRetrySeconds)) return false;
    const engine::Vector3 at = player->transform().position();
    ::variant::GetBoosterPoint_Qv* point = Nearest(pilot, at);
    if (!point) return false;
    // A shown button means the player is close enough, so it stops and waits here even when the
    // tap is not due yet. TapDue counts the pilot's taps on other buttons too.
    if (const auto* follower = point->button ? point->button->Shown() : nullptr) {
        pilot.Halt();
        if (follower->button && follower->HasStarted() && pilot.TapDue(kTapAgainSeconds)) {
            pilot.TapWorldButton(*follower->button);
            // The wait starts with the tap itself, without checking that a booster came of it.
            lastTakenAt = now;
            walkSince = -1.0;
        }
        return true;
    }
    const float distance = Flat(point->transform().position(), at);
    // A negative walkSince means no walk is under way, so the first frame sets the distance to
    // beat. After that only a gain of more than 0.1 m restarts the clock.
    if (walkSince < 0.0 || distance < bestDistance - 0.1f) {
        walkSince = now;
        bestDistance = distance;
    }
    // Stuck since second 200, the walk is dropped just after 208 and may begin again around 238.
    if (now - walkSince > kGiveUpSeconds) {
        gaveUpAt = now;
        walkSince = -1.0;
        return false;
    }
    pilot.Steer(at, point->transform().position());
    return true;
}

}  // namespace app::variant
