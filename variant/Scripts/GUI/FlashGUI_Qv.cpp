/*
 * Builds one tween sequence that raises the image's alpha to 1, waits, runs the caller's callback,
 * lowers the alpha and closes the screen.
 */
#include "variant/Scripts/GUI/FlashGUI_Qv.h"

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "foundation/Scripts/Extensions/CanvasUIExtension.h"

namespace variant {

void FlashGUI_Qv::Fade(std::function<void()> finish) {
    if (!fadeImage) {
        engine::Debug::LogWarning("[FlashGUI] no fade image; the flash is skipped");
        // With no image the callback still runs, at once, so a caller that waits for it can go on.
        if (finish) finish();
        Close();
        return;
    }
    flash.Kill();
    HjExtension::CanvasUIExtension::SetAlpha(*fadeImage, 0.f);
    engine::Ref<FlashGUI_Qv> self(this);
    flash = engine::Tweens::CreateSequence();
    flash.Append(engine::Tweens::Fade(*fadeImage, 1.f, timeFadeIn).SetEase(engine::Ease::Linear))
        .AppendInterval(timeStay)
        .AppendCallback([finish = std::move(finish)] {
            if (finish) finish();
        })
        .Append(engine::Tweens::Fade(*fadeImage, 0.f, timeFadeOut).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            if (self) self->Close();
        });
    // Updates apart from the time scale, so a paused game does not hold the flash.
    flash.SetUpdate(true).SetTarget(*this);
}

}  // namespace variant
