#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

// Keeps its marker on the fill edge of a horizontally filled bar whose pivot is at its centre.
class ImageFillFollow : public engine::Component {
public:
    engine::Ref<engine::Image> followImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> imageRect;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace foundation
