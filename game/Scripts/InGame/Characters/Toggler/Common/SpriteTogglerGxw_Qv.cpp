/*
 * Changes the image's sprite at once, so `finish` is called before Open or Close returns, even
 * without an image.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/SpriteTogglerGxw_Qv.h"

namespace game::HjExtension {

void SpriteTogglerGxw_Qv::SetState(bool isOpen) {
    if (image) image->sprite = isOpen ? on : off;
}

void SpriteTogglerGxw_Qv::Open(Finish finish) {
    SetState(true);
    if (finish) finish();
}

void SpriteTogglerGxw_Qv::Close(Finish finish) {
    SetState(false);
    if (finish) finish();
}

}  // namespace game::HjExtension
