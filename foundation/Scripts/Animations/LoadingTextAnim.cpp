/*
 * Rebuilds the text from the prefix and a growing number of repeats in a coroutine that Play
 * restarts and Stop ends.
 */
#include "foundation/Scripts/Animations/LoadingTextAnim.h"

#include "engine/core/GameObject.h"

namespace HjExtension::Animation {

void LoadingTextAnim::Awake() { mainText = GetComponent<engine::Text>(); }

void LoadingTextAnim::Play() {
    Stop();
    IEAnimation = StartCoroutine(IEAnimate());
}

void LoadingTextAnim::Stop() {
    if (IEAnimation) StopCoroutine(IEAnimation);
    IEAnimation = {};
}

engine::Routine LoadingTextAnim::IEAnimate() {
    int i = 0;
    for (;;) {
        std::string shown = prefix;
        for (int k = 0; k < i; ++k) shown += parttern;
        if (mainText) mainText->text = shown;
        co_await engine::WaitSecondsRealtime(time_);
        // With loop = 3, i runs 0, 1, 2, 3 and wraps, giving four different texts.
        if (++i > loop) i = 0;
    }
}

}  // namespace HjExtension::Animation
