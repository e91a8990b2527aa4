/*
 * Start looks up both rects once, and Update slides its own along x with the image's fill.
 */
#include "foundation/Scripts/GUI/Widgets/ImageFillFollow.h"

#include "engine/core/GameObject.h"

namespace foundation {

void ImageFillFollow::Start() {
    rect = &engine::RectTransform::Of(gameObject());
    if (followImage) imageRect = &engine::RectTransform::Of(followImage->gameObject());
}

void ImageFillFollow::Update() {
    if (!followImage || !rect || !imageRect) return;
    const float w = imageRect->sizeDelta().x;
    // Width 200 at fill 0.75 gives 150 - 100 = 50, right of the centre; fill 0 gives -100, the
    // left edge.
    rect->SetAnchoredPosition({w * followImage->fillAmount() - w * 0.5f, 0.f});
}

}  // namespace foundation
