/*
 * Runs one coroutine that tweens the colour of whichever component Awake found, waiting for each
 * tween before starting the next. The tweens carry ID(), which lets Stop kill them without keeping
 * a handle.
 */
#include "foundation/Scripts/Animations/ColoringAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace foundation {

void ColoringAnim::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) image = GetComponent<engine::Image>();
}

void ColoringAnim::Play() {
    // Stopping first keeps a repeated Play from leaving two coroutines tinting the same object.
    Stop();
    StartCoroutine(IEColoring());
}

void ColoringAnim::Stop() {
    engine::Tweens::Kill(ID());
    StopAllCoroutines();
}

engine::Routine ColoringAnim::IEColoring() {
    for (;;) {
        for (size_t i = 0; i < colors.size(); ++i) {
            if (spriteRenderer) {
                engine::Tween t =
                    engine::Tweens::ColorTo(*spriteRenderer, colors[i], timeDo).SetEase(ease).SetId(ID());
                co_await t.WaitForCompletion();
            } else if (image) {
                engine::Tween t =
                    engine::Tweens::ColorTo(*image, colors[i], timeDo).SetEase(ease).SetId(ID());
                co_await t.WaitForCompletion();
            } else {
                co_await engine::NextFrame();
            }
        }
        // With an empty colour list this is the only suspension; without it the loop would never
        // give control back.
        co_await engine::NextFrame();
    }
}

}  // namespace foundation
