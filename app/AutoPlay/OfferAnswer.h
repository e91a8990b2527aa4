#pragma once

#include "app/AutoPlay/Behaviour.h"
#include "app/AutoPlay/Reading.h"
#include "engine/ui/Button.h"

namespace app {

// A timed offer of either game (`Offer` has an accept and a refusal button): read a moment, then its
// video; when the video did not pay, the refusal. It has the player while the offer shows.
template <typename Offer>
class OfferAnswer : public Behaviour {
public:
    bool Act(Pilot& pilot) override {
        auto* offer = FindScreen<Offer>(pilot.sight());
        if (!Showing(offer)) {
            tries = 0;
            seenAt = -1.0;
            return false;
        }
        if (engine::Button* answer = Answer(*offer)) {
            if (pilot.TapDue(kAnswerAgainSeconds)) pilot.Tap(*answer);
        }
        return true;
    }

private:
    static constexpr double kOfferReadSeconds = 1.0;  // a person reads the offer before answering
    static constexpr double kAnswerAgainSeconds = 2.0;

    engine::Button* Answer(const Offer& offer) {
        if (tries == 0) {
            const double now = Pilot::Now();
            if (seenAt < 0.0) seenAt = now;
            if (now - seenAt < kOfferReadSeconds) return nullptr;
            if (!offer.acceptButton || !Showing(offer.acceptButton.get())) return nullptr;
            ++tries;
            return offer.acceptButton.get();
        }
        if (offer.noThanksButton && Showing(offer.noThanksButton.get())) return offer.noThanksButton.get();
        return nullptr;
    }

    int tries = 0;
    double seenAt = -1.0;
};

}  // namespace app
