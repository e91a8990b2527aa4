/*
 * Sets the colour and the wait, then hands the text to the base notice; the short form passes the
 * stored wait back in.
 */
#include "variant/Scripts/GUI/NotifyGUI_Qv.h"

#include "engine/ui/Text.h"

namespace variant {

void NotifyGUI_Qv::SetContent(const std::string& content) {
    SetContent(content, engine::Color::red, timeClose);
}

void NotifyGUI_Qv::SetContent(const std::string& content, engine::Color color, float seconds) {
    if (contentText) contentText->color = color;
    timeClose = seconds;
    game::NotifyGUIBrk_Qv::SetContent(content);
}

}  // namespace variant
