#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/Scripts/Animations/BaseGraphicAnim.h"
#include "foundation/Scripts/Animations/GraphicState.h"

namespace HjExtension::Animation {

// Plays a screen's graphic animations towards a state and reports once when the last one ends. Every
// wait and tween runs on unscaled time, so screens animate while the game is paused.
class GUIAnim : public engine::Component {
public:
    // The canvas group's interactable value while an animated play runs.
    bool animatingInteractable = true;
    bool skipOpenAnim = false;
    bool skipCloseAnim = false;
    std::vector<engine::Ref<BaseGraphicAnim>> anims;

    engine::CanvasGroup* group() const { return groupRef.get(); }

    // `finish` may be empty. Without anything to animate, the state is applied and `finish` runs
    // before this returns.
    void PlayAnim(GraphicState state, std::function<void()> finish);
    bool NeedPlayAnim(GraphicState state) const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::CanvasGroup> groupRef;
};

}  // namespace HjExtension::Animation
