#include "game/GUI/SlowButton_Qv.h"

#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void SlowButton_Qv::OnEnable() {
    // The toggle shows the player's own flag: the player stays slowed while the HUD hides the button,
    // and a toggle reading "off" then would need two clicks to turn the slow walk off.
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (toggle) toggle->SetUp(player && player->IsSlowDown);
}

void SlowButton_Qv::Start() {
    if (toggle) onToggle = toggle->OnToggle.Subscribe([this](bool value) { OnClickSlowToggle(value); });
}

void SlowButton_Qv::OnClickSlowToggle(bool value) {
    if (toggle) toggle->SetUp(value);
    if (PlayerBrk_Qv* player = PlayerBrk_Qv::Ins()) player->SetSpeedDown(value);
}

}  // namespace game
