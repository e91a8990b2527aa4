/*
 * Opens the skin screen from the HUD's shop button from time to time, asks for one video there and
 * closes the screen again. Act has two branches: with the screen hidden it times the next visit
 * and taps the shop button, with the screen up it taps at most one thing a turn. The member
 * watched links them: cleared on opening, set once the cards have been dealt with.
 */
#include "app/AutoPlay/Variant/SkinShopping.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "variant/Scripts/GUI/RewardButton_Qv.h"
#include "variant/Scripts/GUI/ShopButton_Qv.h"
#include "variant/Scripts/GUI/SkinGUI_Qv.h"
#include "variant/Scripts/GUI/SkinItem_Qv.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace app::variant {
namespace {
constexpr double kFirstVisitSeconds = 60.0;  // of play before the first look at the skins
constexpr double kBetweenVisits = 240.0;
constexpr double kTapAgainSeconds = 2.0;
}  // namespace

bool SkinShopping::Act(Pilot& pilot) {
    auto* screen = FindScreen<::variant::SkinGUI_Qv>(pilot.sight());
    if (Showing(screen)) {
        pilot.Stop();
        // Still true while a video plays or the last tap is too recent, so the player stays held
        // without a second tap.
        if (pilot.WatchingVideo() || !pilot.TapDue(kTapAgainSeconds)) return true;
        if (!watched) {
            for (auto* card : pilot.sight().FindAll<::variant::SkinItem_Qv>()) {
                const auto* reward = card->rewardButton.get();
                if (!Showing(card) || !Showing(reward) || !reward->button) continue;
                pilot.Tap(*reward->button);
                watched = true;
                return true;
            }
            watched = true;  // every skin is owned: nothing to watch for
        }
        for (const auto& close : screen->closeButtons) {
            if (Showing(close.get())) {
                pilot.Tap(*close);
                break;
            }
        }
        return true;
    }
    const ::variant::GameplayManager_Qv* gameplay = ::variant::GameplayManager_Qv::Ins();
    const ::variant::Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    if (!player || !player->IsActivated || PopupShowing(pilot.sight())) return false;
    const double now = Pilot::Now();
    // Set once and not reset here: with play first seen at 100 s, the earliest visit is at 160 s,
    // time under popups included.
    if (playSince < 0.0) playSince = now;
    if (now - playSince < kFirstVisitSeconds || !Due(lastVisitAt, kBetweenVisits)) return false;
    auto* shop = pilot.sight().Find<::variant::ShopButton_Qv>();
    if (!Showing(shop) || !shop->button || !pilot.TapDue(kTapAgainSeconds)) return false;
    pilot.Halt();
    pilot.Tap(*shop->button);
    lastVisitAt = now;
    watched = false;
    return true;
}

}  // namespace app::variant
