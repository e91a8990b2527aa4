#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace engine {
class Button;
}  // namespace engine

namespace app::live {

// The more-slots offer a full house opens: its get button once, which buys the next slot for a video;
// when no video plays, its close button.
class MoreSlotsOffer : public Behaviour {
public:
    bool Act(Pilot& pilot) override;

private:
    engine::Button* Answer(Pilot& pilot);

    int tries = 0;
};

}  // namespace app::live
