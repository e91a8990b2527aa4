#pragma once

#include "app/AutoPlay/Behaviour.h"

namespace app::variant {

// While the loading screen of the launch or the load popup of a world change covers the game, a person
// waits with his hands off.
class LoadingScreens : public Behaviour {
public:
    bool Act(Pilot& pilot) override;
};

}  // namespace app::variant
