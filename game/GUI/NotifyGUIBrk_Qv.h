#pragma once

#include "game/GUI/TimedNoticeGUI.h"

namespace game {

// The short notice of the game ("NOT ENOUGH MONEY!" and the like), shown by the app manager.
class NotifyGUIBrk_Qv : public TimedNoticeGUI {
public:
    NotifyGUIBrk_Qv() : TimedNoticeGUI("NotifyGUIBrk_Qv") {}
};

}  // namespace game
