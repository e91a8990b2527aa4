/*
 * Moves a transform between an open and a closed pose, either at once or by tweens for position,
 * rotation and scale. All of them carry the id from toggleID(), so a new change can stop the ones
 * still running.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/TransformToggler_Qv.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"

namespace game {

void TransformToggler_Qv::SetState(bool isOpen) {
    // A tween still running would overwrite the pose set here.
    engine::Tweens::Kill(toggleID());
    (isOpen ? openConfig : closeConfig).PasteValueTo(transform());
}

void TransformToggler_Qv::TweenTo(const TransformConfigs& config, Finish finish) {
    const std::string tweenId = toggleID();
    engine::Tweens::Kill(tweenId);
    if (!main) {
        engine::Debug::LogWarning("Transform toggler '" + name() + "' has no transform to move");
        return;
    }
    auto move = engine::Tweens::LocalMove(*main, config.Position, timeOpen)
                    .SetEase(ease)
                    .SetId(tweenId)
                    .SetSpeedBased(setSpeedBase);
    // Completion hangs on the move alone, so `finish` does not wait for rotation or scale.
    if (finish) move.OnComplete(std::move(finish));
    engine::Tweens::LocalRotateQuaternion(*main, engine::Quaternion::Euler(config.Angle), timeOpen)
        .SetEase(ease)
        .SetId(tweenId);
    engine::Tweens::Scale(*main, config.Scale, timeOpen).SetEase(ease).SetId(tweenId);
}

// Stops the tweens so that none outlives the toggler.
void TransformToggler_Qv::OnDestroy() { engine::Tweens::Kill(toggleID()); }

}  // namespace game
