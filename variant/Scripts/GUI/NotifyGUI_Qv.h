#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/GUI/NotifyGUIBrk_Qv.h"

namespace variant {

// The variant's short notice: the live game's self-closing notice (each opening restarts its wait), with
// a colour and a time of its own. The wait is read when the show animation ends, so a time set right after
// opening is the one used.
class NotifyGUI_Qv : public game::NotifyGUIBrk_Qv {
public:
    // Red, keeping the last time set.
    void SetContent(const std::string& content);
    void SetContent(const std::string& content, engine::Color color, float timeClose);
};

}  // namespace variant
