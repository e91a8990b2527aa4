/*
 * Restarts a scale tween from zero to 1 over kPopTime, killing the earlier tween first so that two
 * never drive the same scale.
 */
#include "game/Gameplay/Environment/ScaleUpObjectK37_Qv.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace game {

void ScaleUpObjectK37_Qv::Play() {
    tween.Kill();
    transform().SetLocalScale(engine::Vector3::zero);
    tween = engine::Tweens::Scale(transform(), 1.f, kPopTime).SetEase(engine::Ease::OutBack);
}

}  // namespace game
