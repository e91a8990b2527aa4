#include "app/AutoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "foundation/Scripts/GUI/BasePopupGUI.h"
#include "game/GUI/PlayGUIBrk_Qv.h"
#include "game/GUI/RebirthGUI_Qv.h"

namespace app {
namespace {
constexpr double kRebirthTapSeconds = 1.0;  // a person reads the popup, then taps
// The HUD's rebirth button again only after a while: a claim that did not go through keeps the notice up.
constexpr double kRebirthRetrySeconds = 20.0;

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
}  // namespace

bool AutoPlayer::PlayRebirth() {
    const double now = engine::Time::unscaledTimeAsDouble();
    const bool waited = rebirthTapAt < 0.0 || now - rebirthTapAt >= kRebirthTapSeconds;
    auto* popup = engine::FindObjectOfType<game::RebirthGUI_Qv>();
    if (Shown(popup)) {
        StopWalking();
        if (!waited) return true;
        rebirthTapAt = now;
        // One claim an opening: the next rebirth needs more speed than the one just claimed.
        if (!rebirthClaimTapped && Shown(popup->rebirthGroup.get()) && Shown(popup->rebirthButton.get())) {
            rebirthClaimTapped = true;
            Tap(*popup->rebirthButton);
            return true;
        }
        for (const auto& close : popup->closeButtons) {
            if (close && Shown(close.get())) {
                Tap(*close);
                return true;
            }
        }
        return true;
    }
    rebirthClaimTapped = false;
    if (PopupShowing()) return false;
    const auto* hud = engine::FindObjectOfType<game::PlayGUIBrk_Qv>();
    if (!Shown(hud) || !Shown(hud->rebirthNoti.get()) || !hud->rebirthButton ||
        !Shown(hud->rebirthButton.get()))
        return false;
    if (rebirthTapAt >= 0.0 && now - rebirthTapAt < kRebirthRetrySeconds) return false;
    StopWalking();
    rebirthTapAt = now;
    Tap(*hud->rebirthButton);
    return true;
}

}  // namespace app
