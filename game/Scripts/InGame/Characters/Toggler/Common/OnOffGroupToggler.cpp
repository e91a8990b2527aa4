/*
 * Swaps the two groups after a delay and then reports to `finish`, while SetState swaps them at
 * once and leaves waiting calls pending. Opening adds a sound and an effect.
 */
#include "game/Scripts/InGame/Characters/Toggler/Common/OnOffGroupToggler.h"

#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "game/Data/GameSound.h"

namespace game {

void OnOffGroupToggler::SetState(bool isOpen) {
    if (onGroup) onGroup->SetActive(isOpen);
    if (offGroup) offGroup->SetActive(!isOpen);
}

// A delayed call rather than a routine: the toggler may switch its own object off while one waits.
void OnOffGroupToggler::Open(Finish finish) {
    const engine::Ref<OnOffGroupToggler> self(this);
    engine::Tweens::DelayedCall(timeDelay, [self, finish = std::move(finish)] {
        if (!self) return;
        GameSound::Play(self->openSound);
        self->SetState(true);
        if (finish) finish();
        // Checked again because `finish` is outside code and may have destroyed the toggler.
        if (self && self->openEffect) self->openEffect->Play();
    });
}

void OnOffGroupToggler::Close(Finish finish) {
    engine::Tweens::DelayedCall(timeDelay,
                                engine::WeakBind(this, [finish = std::move(finish)](OnOffGroupToggler& self) {
                                    // Nothing touches the toggler after `finish` here, so no
                                    // second check is needed.
                                    self.SetState(false);
                                    if (finish) finish();
                                }));
}

}  // namespace game
