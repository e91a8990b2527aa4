#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

// What the three play screens' buttons share: a click is reported before its screen opens.
struct PlayGUIClicks {
    static void Track(const std::string& buttonId) {
        if (AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins()) app->TrackClickEvent(buttonId);
    }
};

}  // namespace game
