/*
 * Starts one endless linear tween of the anchored position when the component starts.
 */
#include "foundation/Scripts/Animations/BGLoop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Extension::Animation {

void BGLoop::Start() {
    engine::RectTransform& rect = engine::RectTransform::Of(gameObject());
    // The height is read once, so a later resize leaves the distance unchanged.
    engine::Tweens::AnchorPos(rect, engine::Vector2(0.f, -rect.rect().height), timeMove)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(true);
}

}  // namespace Extension::Animation
