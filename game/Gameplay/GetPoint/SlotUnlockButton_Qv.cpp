/*
 * Guards a place with a rewarded video and remembers the unlock in the player prefs. Start hides
 * the object if it was unlocked before; a click asks for the video, and OnVideo either saves the
 * unlock or moves the player to unPos.
 */
#include "game/Gameplay/GetPoint/SlotUnlockButton_Qv.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakBind.h"
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"
#include "game/Player/PlayerBrk_Qv.h"
#include "publisher/Ads/AdManager.h"

namespace game {

bool SlotUnlockButton_Qv::UnlockVip() const {
    // A key never saved reads as locked. The key is built from ID, so two buttons with the same ID
    // share one unlock.
    return foundation::PlayerPrefsExtension::GetBool(Key(), false);
}

void SlotUnlockButton_Qv::SetUnlockVip(bool value) {
    foundation::PlayerPrefsExtension::SetBool(Key(), value);
}

void SlotUnlockButton_Qv::Start() {
    if (button) {
        button->OnClickEvent = engine::WeakBind(this, &SlotUnlockButton_Qv::ClickUnlock);
    }
    gameObject().SetActive(!UnlockVip());
}

void SlotUnlockButton_Qv::ClickUnlock() {
    auto* ads = publisher::AdManager::Ins();
    if (!ads) {
        engine::Debug::LogError("[SlotUnlock] no ad service; '" + Placement() + "' stays locked");
        // Handled like a refused video, so the player is sent out here too.
        OnVideo(false);
        return;
    }
    ads->ShowRewardedVideo(Placement(), engine::WeakBind(this, &SlotUnlockButton_Qv::OnVideo));
}

void SlotUnlockButton_Qv::OnVideo(bool rewarded) {
    if (rewarded) {
        if (unlockParticle) unlockParticle->Play();
        SetUnlockVip(true);
        gameObject().SetActive(false);
        return;
    }
    PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    if (player && unPos) player->SetPosition(*unPos);
}

}  // namespace game
