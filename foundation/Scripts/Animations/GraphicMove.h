#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Scripts/Animations/GraphicAnim.h"
#include "foundation/Scripts/Animations/MoveConfigs.h"

namespace HjExtension::Animation {

// Moves the anchored position of its rectangle after `delayPlay`.
class GraphicMove : public GraphicAnim<MoveConfigs> {
public:
    engine::Ref<engine::RectTransform> target;
    engine::Tween moveTween;  // the running delay or tween

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

protected:
    void Awake() override;
    void ApplyConfigs(const MoveConfigs& configs) override;

private:
    engine::RectTransform& Target();
};

}  // namespace HjExtension::Animation
