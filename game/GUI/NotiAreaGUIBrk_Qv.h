#pragma once

#include "game/GUI/TimedNoticeGUI.h"

namespace game {

// The notice of an area the player walks into, opened by the area itself.
class NotiAreaGUIBrk_Qv : public TimedNoticeGUI {
public:
    NotiAreaGUIBrk_Qv() : TimedNoticeGUI("NotiAreaGUIBrk_Qv") {}
};

}  // namespace game
