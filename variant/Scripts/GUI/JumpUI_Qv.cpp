/*
 * Listens to two player events: a change of the jump count rewrites the text of jumps left, and a
 * jump starts the reload sweep. Start hides both elements, so nothing shows until the first event.
 */
#include "variant/Scripts/GUI/JumpUI_Qv.h"

#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/WeakBind.h"
#include "engine/tween/Tweens.h"
#include "variant/Scripts/InGame/Characters/Player_Qv.h"
#include "variant/Scripts/InGame/Manager/GameplayManager_Qv.h"

namespace variant {

void JumpUI_Qv::Start() {
    if (reloadImage) reloadImage->gameObject().SetActive(false);
    if (jumpText) jumpText->gameObject().SetActive(false);
    onJumpCount = Player_Qv::OnUpdateJumpCount.Subscribe([this](int count) { OnChangeJumpCount(count); });
    onJump = Player_Qv::OnJump.Subscribe([this] { OnJump(); });
}

void JumpUI_Qv::OnChangeJumpCount(int jumpCount) {
    const GameplayManager_Qv* gameplay = GameplayManager_Qv::Ins();
    // The maximum is read from the player at each event and not kept, so a change to it shows with
    // the next count.
    const Player_Qv* player = gameplay ? gameplay->player.get() : nullptr;
    if (!player || !jumpText) return;
    const int max = player->maxJumpCount();
    // A maximum of 2 and a count of 1 show x1; with a maximum of 1 the text is hidden below.
    jumpText->text = engine::TextFormat::Format("x{0}", {static_cast<int64_t>(max - jumpCount)});
    jumpText->gameObject().SetActive(max > 1);
}

void JumpUI_Qv::Reload() {
    isReloading = true;
    if (!reloadImage) return;
    // Refilled before it is shown, since the last sweep left it at 0.
    reloadImage->SetFillAmount(1.f);
    reloadImage->gameObject().SetActive(true);
    engine::Tweens::FillAmount(*reloadImage, 0.f, reloadTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::WeakBind(this, [](JumpUI_Qv& self) {
            self.isReloading = false;
            if (self.reloadImage) self.reloadImage->gameObject().SetActive(false);
        }));
}

}  // namespace variant
