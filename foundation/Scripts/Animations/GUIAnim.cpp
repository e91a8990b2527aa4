/*
 * Collects the graphic animations below its object, then plays them all towards one state and
 * joins their endings into a single finish call. Each play shares one counter among its callbacks,
 * and the last callback restores the canvas group and reports. Plays with nothing to animate apply
 * the state directly.
 */
#include "foundation/Scripts/Animations/GUIAnim.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"

namespace HjExtension::Animation {

void GUIAnim::Awake() {
    anims.clear();
    // An element may opt out through ControlByGUIAnim; it is then neither played nor set by this
    // component.
    for (BaseGraphicAnim* a : GetComponentsInChildren<BaseGraphicAnim>(false)) {
        if (!a->ControlByGUIAnim) continue;
        const bool seen =
            std::any_of(anims.begin(), anims.end(), [a](const auto& r) { return r.get() == a; });
        if (!seen) anims.emplace_back(a);
    }
    groupRef = GetComponent<engine::CanvasGroup>();
}

bool GUIAnim::NeedPlayAnim(GraphicState state) const {
    if (state == GraphicState::Visible && skipOpenAnim) return false;
    if (state == GraphicState::Hidden && skipCloseAnim) return false;
    return std::any_of(anims.begin(), anims.end(), [](const auto& a) { return static_cast<bool>(a); });
}

void GUIAnim::PlayAnim(GraphicState state, std::function<void()> finish) {
    if (!NeedPlayAnim(state)) {
        for (const auto& a : anims) {
            if (a) a->SetState(state);
        }
        if (finish) finish();
        return;
    }
    // Counted per play: a play whose animations a later play killed never reaches zero.
    // Only live animations count, so an element destroyed since creation cannot hold the screen open.
    const auto live =
        std::count_if(anims.begin(), anims.end(), [](const auto& a) { return static_cast<bool>(a); });
    // Fixed before any animation starts, because some report done inside PlayAnimation. With three
    // live elements it runs 3, 2, 1, 0, and only the last step finishes.
    auto counter = std::make_shared<int>(static_cast<int>(live));
    if (groupRef) groupRef->interactable = animatingInteractable;
    engine::Ref<engine::CanvasGroup> groupHandle = groupRef;
    auto done = [counter, groupHandle, finish = std::move(finish)] {
        // Ignores calls that arrive after the play has already finished.
        if (*counter <= 0) return;
        if (--*counter > 0) return;
        if (groupHandle) groupHandle->interactable = true;
        if (finish) finish();
    };
    // Iterating over a copy keeps the loop valid if a finish that runs at once changes `anims`.
    const auto list = anims;
    for (const auto& a : list) {
        if (!a) continue;
        // Ends the element's earlier play without its finish, so two tweens do not compete for one
        // property.
        a->KillAnimation();
        a->PlayAnimation(state, done);
    }
}

}  // namespace HjExtension::Animation
