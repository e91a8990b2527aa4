#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {
class GiftGUIYrm_Qv;
}  // namespace game

namespace app::live {

// The gift offer: read a moment, then its video; when the video did not pay, the refusal. It has the
// player while the offer shows.
class GiftOffer : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    engine::Button* Answer(const game::GiftGUIYrm_Qv& gift);

    int tries = 0;
    double seenAt = -1.0;
};

}  // namespace app::live
