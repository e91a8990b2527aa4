/*
 * Answers the gift popup and holds the frame for as long as it shows. Answer picks the button:
 * accept once the offer has been up for a second, then on later calls no-thanks if the popup is
 * still there. When the popup goes, the count and timer reset, so the next offer starts afresh.
 */
#include "app/AutoPlay/Live/GiftOffer.h"

#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"
#include "game/GUI/GiftGUIYrm_Qv.h"

namespace app::live {
namespace {
constexpr double kOfferReadSeconds = 1.0;  // a person reads the offer before answering
constexpr double kAnswerAgainSeconds = 2.0;
}  // namespace

bool GiftOffer::Act(Pilot& pilot) {
    auto* gift = FindScreen<game::GiftGUIYrm_Qv>(pilot.sight());
    if (!Showing(gift)) {
        tries = 0;
        seenAt = -1.0;
        return false;
    }
    if (engine::Button* answer = Answer(*gift)) {
        if (pilot.TapDue(kAnswerAgainSeconds)) pilot.Tap(*answer);
    }
    return true;
}

engine::Button* GiftOffer::Answer(const game::GiftGUIYrm_Qv& gift) {
    if (tries == 0) {
        const double now = Pilot::Now();
        if (seenAt < 0.0) seenAt = now;
        if (now - seenAt < kOfferReadSeconds) return nullptr;
        if (!gift.acceptButton || !Showing(gift.acceptButton.get())) return nullptr;
        ++tries;
        return gift.acceptButton.get();
    }
    if (gift.noThanksButton && Showing(gift.noThanksButton.get())) return gift.noThanksButton.get();
    return nullptr;
}

}  // namespace app::live
