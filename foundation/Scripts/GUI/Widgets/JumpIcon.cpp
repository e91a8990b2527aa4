/*
 * Gives a pooled icon its picture and size, and can fly it by itself in two chained tweens: a
 * scale-up in place, then a straight move that ends in recycling. GetPointBar uses only the
 * setters and Recycle, and drives its own tweens.
 */
#include "foundation/Scripts/GUI/Widgets/JumpIcon.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace foundation {

void JumpIcon::SetIcon(const engine::Sprite& icon, bool setNative) {
    if (!iconImage) return;
    iconImage->sprite = icon;
    if (setNative) iconImage->SetNativeSize();
}

void JumpIcon::SetSize(engine::Vector2 size) {
    if (iconImage) engine::RectTransform::Of(iconImage->gameObject()).SetSizeDelta(size);
}

void JumpIcon::Jump(engine::Vector3 collectPosition, engine::Transform& point, float timeScaleUp,
                    float timeCollect, std::function<void()> finish) {
    engine::Transform& t = transform();
    t.SetPosition(collectPosition);
    t.SetLocalScale(engine::Vector3::zero);
    // The callbacks run later, when the icon or the point may be gone, so both are held as handles
    // and tested before use.
    const engine::Ref<JumpIcon> self(this);
    const engine::Ref<engine::Transform> target(&point);
    engine::Tweens::Scale(t, engine::Vector3::one, timeScaleUp)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, target, timeCollect, finish = std::move(finish)] {
            if (!self) return;
            const engine::Vector3 end = target ? target->position() : self->transform().position();
            engine::Tweens::Move(self->transform(), end, timeCollect)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, finish] {
                    // Recycled before finish runs, so the callback finds the icon already handed
                    // back.
                    if (self) self->Recycle();
                    if (finish) finish();
                });
        });
}

}  // namespace foundation
