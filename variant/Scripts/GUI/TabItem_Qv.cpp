/*
 * Passes a tap to the OnSelected handler and leaves the choice to it; Select and Deselect touch
 * only the page, SetSelect only the flag and the look.
 */
#include "variant/Scripts/GUI/TabItem_Qv.h"

namespace variant {

void TabItem_Qv::OnClick() {
    if (isSelected) return;
    if (OnSelected) OnSelected(*this);
}

void TabItem_Qv::Select() {
    if (group) group->Open();
}

void TabItem_Qv::Deselect() {
    if (group) group->Close();
}

void TabItem_Qv::SetSelect(bool value) {
    isSelected = value;
    // The flag is set before this return because OnClick reads it even without an image.
    if (!bgImage) return;
    bgImage->sprite = value ? onBgSprite : offBgSprite;
    bgImage->color = value ? engine::Color::white : offColor;
}

}  // namespace variant
