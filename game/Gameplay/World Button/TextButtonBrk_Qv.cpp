/*
 * Writes the same text to both labels, so whichever one is present shows it.
 */
#include "game/Gameplay/World Button/TextButtonBrk_Qv.h"

namespace game {

void TextButtonBrk_Qv::SetContent(const std::string& content) {
    if (contentText) contentText->text = content;
    if (contentTextPro) contentTextPro->text = content;
}

}  // namespace game
