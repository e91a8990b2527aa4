#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Opens a panel by growing it out of a target (a button, say) and closes it by shrinking it back
// there, on the real clock so it also works while the game is paused.
class UIMinimize_Qv : public engine::Component {
public:
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::RectTransform> closeTarget;
    float animTime = 0.25f;
    engine::Vector2 panelStartPos;
    engine::Vector3 panelStartScale = engine::Vector3::one;
    engine::Ref<engine::Canvas> panelCanvas;

    void Open(std::function<void()> onComplete);
    void Close(std::function<void()> onComplete);
    // The anchored position, in the panel's parent, of the point over `target`.
    engine::Vector2 WorldToAnchored(const engine::RectTransform& target) const;

protected:
    void Awake() override;

private:
    engine::Routine Animate(engine::Vector2 fromPos, engine::Vector3 fromScale, engine::Vector2 toPos,
                            engine::Vector3 toScale, std::function<void()> finish);
    engine::Coroutine running;
};

}  // namespace game
