#include "foundation/Scripts/Animations/ClockWiseAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/TransformExtension.h"

namespace HjExtension::Animation {

void ClockWiseAnimation::Play() {
    engine::Transform& t = transform();
    t.SetLocalEulerAngles(StartAngle());
    // An earlier sequence is left running, as designed: Play is meant to be called once.
    currentSeq = engine::Tweens::CreateSequence();
    currentSeq.Insert(0.f, engine::Tweens::LocalRotate(t, EndAngle(), timeDo).SetEase(ease));
    currentSeq.Insert(timeDo, engine::Tweens::LocalRotate(t, StartAngle(), timeDo).SetEase(ease));
    currentSeq.SetLoops(-1).SetUpdate(true).SetTarget(gameObject());
}

void ClockWiseAnimation::Stop() {
    currentSeq.Kill();
    HjExtension::TransformExtension::SetLocalEulerAngleZ(transform(), rootAngle);
}

}  // namespace HjExtension::Animation
