#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Scripts/Animations/GraphicAnim.h"
#include "foundation/Scripts/Animations/GraphicFadeConfig.h"

namespace HjExtension::Animation {

// Fades the canvas group on its object; starts at once (no delay).
class GraphicFade : public GraphicAnim<GraphicFadeConfig> {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Tween doingTween;

    void PlayAnimation(GraphicState state, std::function<void()> finish) override;
    void KillAnimation() override;

protected:
    void Awake() override;
    void ApplyConfigs(const GraphicFadeConfig& configs) override;

private:
    engine::CanvasGroup* Group();
};

}  // namespace HjExtension::Animation
