// The autoplay's bonus money: what a person does when the get-money popup shows.
#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/GUI/GetMoneyGUIBrk_Qv.h"

namespace app {
namespace {
constexpr double kReadSeconds = 0.8;      // the popup shows this long before the first tap
constexpr double kTapAgainSeconds = 2.0;  // a tap that did nothing is tried again after this

bool Showing(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
}  // namespace

bool AutoPlayer::ClaimBonusMoney() {
    const auto* popup = engine::FindObjectOfType<game::GetMoneyGUIBrk_Qv>();
    if (!Showing(popup)) {
        bonusSeenAt = -1.0;
        bonusTries = 0;
        return false;
    }
    StopWalking();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (bonusSeenAt < 0.0) bonusSeenAt = now;
    if (now - bonusSeenAt < kReadSeconds) return true;
    if (bonusTapAt >= 0.0 && now - bonusTapAt < kTapAgainSeconds) return true;
    // The video claim pays more; a second try means no video played, so take the plain one.
    const engine::Button* button = bonusTries == 0 ? popup->getMoreButton.get() : popup->moneyButton.get();
    if (!Showing(button)) return true;
    Tap(*button);
    bonusTapAt = now;
    ++bonusTries;
    return true;
}

}  // namespace app
